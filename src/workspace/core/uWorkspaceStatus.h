#pragma once

// Status sets of the workspace: whether a project is loaded, open for editing, and whether the
// mark and note editors hold an entity. Read by the player and the tracking; changed only through
// the routines below.

#include <QtGlobal>

// Members in this order; bit n of a set stands for member n.
enum TStatMMRK { mmrkAberto, mmrkModificado, mmrkSaved, mmrkFechado, mmrkNone };

// A set of TStatMMRK stored in one byte (mmrkAberto = 1, mmrkModificado = 2, mmrkSaved = 4,
// mmrkFechado = 8, mmrkNone = 16).
class TStatusMMrk
{
public:
    constexpr TStatusMMrk() = default;
    constexpr TStatusMMrk(std::initializer_list<TStatMMRK> aMembers)
    {
        for (TStatMMRK m : aMembers)
            FBits |= Bit(m);
    }
    static constexpr TStatusMMrk FromByte(quint8 aBits)
    {
        TStatusMMrk s;
        s.FBits = aBits & 0x1F;
        return s;
    }

    constexpr bool Has(TStatMMRK aMember) const { return FBits & Bit(aMember); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr quint8 Byte() const { return FBits; }
    constexpr void Include(TStatMMRK aMember) { FBits |= Bit(aMember); }
    constexpr void Exclude(TStatMMRK aMember) { FBits &= quint8(~Bit(aMember)); }
    constexpr bool operator==(const TStatusMMrk &aOther) const = default;

private:
    static constexpr quint8 Bit(TStatMMRK aMember) { return quint8(1u << int(aMember)); }
    quint8 FBits = 0;
};

// Adds mmrkAberto; removes mmrkNone, mmrkFechado, mmrkModificado; mmrkSaved stays.
void SetStatusOpen(TStatusMMrk &aSet);
// Nothing when mmrkFechado is present; otherwise adds it and removes mmrkAberto, mmrkModificado,
// mmrkNone; mmrkSaved stays.
void SetStatusClosed(TStatusMMrk &aSet);
// Adds mmrkNone; removes mmrkAberto, mmrkFechado, mmrkModificado; mmrkSaved stays.
void SetStatusNone(TStatusMMrk &aSet);
// Adds (true) or removes (false) mmrkModificado / mmrkSaved.
void SetStatusModified(TStatusMMrk &aSet, bool aFlag);
void SetStatusSaved(TStatusMMrk &aSet, bool aFlag);
