/*
 * Switches a status set between open, closed and none, dropping the modified flag on a switch and
 * leaving the saved flag alone.
 */
#include "uWorkspaceStatus.h"

void SetStatusOpen(TStatusMMrk &aSet)
{
    aSet.Include(mmrkAberto);
    aSet.Exclude(mmrkNone);
    aSet.Exclude(mmrkFechado);
    aSet.Exclude(mmrkModificado);
}

void SetStatusClosed(TStatusMMrk &aSet)
{
    // The early return keeps mmrkModificado on a closed set: byte 10 stays 10, while 3 becomes 8.
    if (aSet.Has(mmrkFechado))
        return;
    aSet.Include(mmrkFechado);
    aSet.Exclude(mmrkAberto);
    aSet.Exclude(mmrkModificado);
    aSet.Exclude(mmrkNone);
}

void SetStatusNone(TStatusMMrk &aSet)
{
    aSet.Include(mmrkNone);
    aSet.Exclude(mmrkAberto);
    aSet.Exclude(mmrkFechado);
    aSet.Exclude(mmrkModificado);
}

void SetStatusModified(TStatusMMrk &aSet, bool aFlag)
{
    aFlag ? aSet.Include(mmrkModificado) : aSet.Exclude(mmrkModificado);
}

void SetStatusSaved(TStatusMMrk &aSet, bool aFlag)
{
    aFlag ? aSet.Include(mmrkSaved) : aSet.Exclude(mmrkSaved);
}
