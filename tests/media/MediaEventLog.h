/*
 * Turns the signals of one engine into a list that tests can query. The constructor connects each
 * signal to a lambda that calls Add, which appends to Entries; Has, Kinds and Values then read
 * that list without changing it. Signals emitted before the log exists are not in it.
 */
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QThread>

#include "platform/uMediaEngine.h"

// Records every signal of an engine in order, with its value, and whether each came on the
// user-interface thread.
class TMediaEventLog : public QObject
{
public:
    struct TEntry {
        QString Kind; // "Time", "Length", "End", "Error", "Stopped", "Clicked", "DoubleClicked"
        // Stays 0 for kinds that carry no value, so Values("End") gives one 0 for each End.
        qint32 Value = 0;
    };

    explicit TMediaEventLog(TMediaEngine *aEngine)
    {
        // With the log as context object, its destruction ends the connection; a log declared
        // after its engine goes first.
        connect(aEngine, &TMediaEngine::TimeChanged, this, [this](qint32 v) { Add(QStringLiteral("Time"), v); });
        connect(aEngine, &TMediaEngine::LengthChanged, this, [this](qint32 v) { Add(QStringLiteral("Length"), v); });
        connect(aEngine, &TMediaEngine::EndReached, this, [this] { Add(QStringLiteral("End")); });
        connect(aEngine, &TMediaEngine::EncounteredError, this, [this] { Add(QStringLiteral("Error")); });
        connect(aEngine, &TMediaEngine::Stopped, this, [this] { Add(QStringLiteral("Stopped")); });
        connect(aEngine, &TMediaEngine::Clicked, this, [this] { Add(QStringLiteral("Clicked")); });
        connect(aEngine, &TMediaEngine::DoubleClicked, this, [this] { Add(QStringLiteral("DoubleClicked")); });
    }

    QList<TEntry> Entries;
    bool OnUiThread = true;

    // Empties the entries only; OnUiThread keeps its value.
    void Clear() { Entries.clear(); }
    bool Has(const QString &aKind) const { return Kinds().contains(aKind); }
    QStringList Kinds() const
    {
        QStringList kinds;
        for (const TEntry &e : Entries)
            kinds.append(e.Kind);
        return kinds;
    }
    QList<qint32> Values(const QString &aKind) const
    {
        QList<qint32> values;
        for (const TEntry &e : Entries)
            if (e.Kind == aKind)
                values.append(e.Value);
        return values;
    }

private:
    void Add(const QString &aKind, qint32 aValue = 0)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            OnUiThread = false;
        Entries.append({aKind, aValue});
    }
};
