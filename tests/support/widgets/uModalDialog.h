#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

// Drives the next modal dialog a test provokes. Made before the call that shows the dialog, it
// waits (polling the event loop the dialog runs) for a modal window of class T, runs the action
// on it, and makes sure nothing hangs: when no such dialog comes within the time-out, or the
// action leaves it open, every modal window is closed so the call returns, and the driver says
// why in Failure(). Check it with QUORVEL_VERIFY_MODAL after the call.
class TModalDialog
{
public:
    template <class T>
    TModalDialog(std::function<void(T *)> aAction, int aTimeoutMs = 5000)
        : FClassName(T::staticMetaObject.className())
    {
        Watch([aAction](QWidget *aModal) {
            T *dialog = qobject_cast<T *>(aModal);
            if (dialog)
                aAction(dialog);
            return dialog != nullptr;
        }, aTimeoutMs);
    }
    ~TModalDialog() { delete FTimer; }
    TModalDialog(const TModalDialog &) = delete;
    TModalDialog &operator=(const TModalDialog &) = delete;

    // The dialog came, the action ran and the dialog closed.
    bool Handled() const { return FHandled && FFailure.isEmpty(); }
    QString Failure() const
    {
        if (!FFailure.isEmpty())
            return FFailure;
        return FHandled ? QString() : QStringLiteral("no modal %1 came").arg(FClassName);
    }

private:
    void Watch(std::function<bool(QWidget *)> aMatch, int aTimeoutMs)
    {
        FTimer = new QTimer;
        FTimer->setInterval(20);
        FClock.start();
        QObject::connect(FTimer, &QTimer::timeout, [this, aMatch, aTimeoutMs] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!FHandled && modal) {
                if (aMatch(modal)) {
                    FHandled = true;
                    FShown = modal;
                    FClock.restart();
                    return;
                }
                FFailure = QStringLiteral("a modal %1 came instead of %2")
                               .arg(QString::fromLatin1(modal->metaObject()->className()), FClassName);
                CloseModals();
                return;
            }
            if (FHandled && (!FShown || !FShown->isVisible())) {
                FTimer->stop();
                return;
            }
            if (FClock.elapsed() < aTimeoutMs)
                return;
            if (FHandled)
                FFailure = QStringLiteral("the modal %1 stayed open after the action").arg(FClassName);
            else
                FFailure = QStringLiteral("no modal %1 came within %2 ms").arg(FClassName).arg(aTimeoutMs);
            CloseModals();
        });
        FTimer->start();
    }

    void CloseModals()
    {
        FTimer->stop();
        while (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            if (QApplication::activeModalWidget() == modal)
                break;
        }
    }

    QString FClassName;
    QTimer *FTimer = nullptr;
    QElapsedTimer FClock;
    QPointer<QWidget> FShown;
    bool FHandled = false;
    QString FFailure;
};

#define QUORVEL_VERIFY_MODAL(aDriver) QVERIFY2((aDriver).Handled(), qPrintable((aDriver).Failure()))
