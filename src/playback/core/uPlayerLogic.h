#pragma once

// Rules of the workspace player that need no window: what is loaded, the folder play modes, the
// pause at the end slider and the shown flags of excerpts after a backward move.

#include <QtGlobal>

class TMarkProject;

// How a folder is played; the first three are the items of "Como tocar uma pasta".
enum TPlayerMode { pmPlayOne, pmPlaySeq, pmPlayRandom, pmTrecho };
// Where the video is shown.
enum TPlayerWindow { pwinDocked, pwinWindow, pwinFullScreen };
// What is loaded: the source (a media file chosen directly, or the media of an open project) and
// the content (video, audio, one excerpt list, the marks of a group).
enum TPlayerWhat { pwMedia, pwVideo, pwAudio, pwMarkFile, pwTrecho, pwGrupo };

// A set of TPlayerWhat in one byte, bit n for member n.
class TPlayerWhatSet
{
public:
    bool Has(TPlayerWhat aWhat) const { return FBits & Bit(aWhat); }
    void Include(TPlayerWhat aWhat) { FBits = quint8(FBits | Bit(aWhat)); }
    void Exclude(TPlayerWhat aWhat) { FBits = quint8(FBits & ~Bit(aWhat)); }
    quint8 Bits() const { return FBits; }
    bool operator==(const TPlayerWhatSet &aOther) const = default;

private:
    static quint8 Bit(TPlayerWhat aWhat) { return quint8(1u << int(aWhat)); }
    quint8 FBits = 0;
};

// A source kind drops the other source; a content kind drops the other contents; both are added.
void SetPlayerWhat(TPlayerWhatSet &aSet, TPlayerWhat aSource, TPlayerWhat aContent);

// Item index of "Como tocar uma pasta" to mode; anything else plays one file.
TPlayerMode PlayerModeFromIndex(int aIndex);

// The engine reports the position in steps of a few hundred milliseconds, so the pause at the
// end slider happens when normal play crosses its value: the previous position before it and
// this one at or past it. A seek in between (aSeekedSince) never pauses.
bool EndSliderCrossed(qint32 aPrevious, qint32 aNow, qint32 aEndValue, bool aSeekedSince);

// Where to go for an excerpt starting at aMarkIni: its start + 1 ms when the position is still
// before it, else -1 (a position inside or past the excerpt stays).
qint32 TrechoSeekTarget(qint32 aPosition, qint32 aMarkIni);

// One step back for the "previous" button: 100 ms, never below 0.
qint32 PrevFrameTarget(qint32 aPosition);

// The position went back from aLastPoint to aNewPosition: the excerpts starting after the new
// position and the one that was playing are to be shown again. Nothing when it went forward.
// The number of marks whose flag was cleared.
int ResetShownAfterBackwardMove(TMarkProject *aProject, qint32 aNewPosition, qint32 aLastPoint);
