/*
 * Builds content windows from a painted title frame stacked over a client widget that takes the
 * remaining height. MostraForm then shows such a window docked in a parent, inside a temporary
 * modal dialog, or as it stands. The header text comes either from SetHeader or from a translated
 * default, and FHeaderSource records which, so that a language change replaces only the default.
 */
#include "ufrmBasic.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares an external function, so this has to stay outside any namespace or
// linking fails. The local static runs the lambda on the first call only, and later calls just
// pass the check.
void EnsureShellResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(quorvel);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
// Only marks the text for translation. The context has to equal the class name, because
// tr(kDefaultHeader) looks the text up under "TfrmBasic" when it runs.
const char *const kDefaultHeader = QT_TRANSLATE_NOOP("TfrmBasic", "Brivo System BR - Buscando o futuro");
}

TFrameTop::TFrameTop(QWidget *aParent) : QFrame(aParent)
{
    EnsureShellResources();
    setObjectName(QStringLiteral("FrameTop1"));
    setFixedHeight(32);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/quorvel/logo24.png")));
    Image1->setFixedSize(28, 28);
    Image1->setAlignment(Qt::AlignCenter);
    Titulo = new QLabel(this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    btnCloseForm = new QToolButton(this);
    btnCloseForm->setObjectName(QStringLiteral("btnCloseForm"));
    btnCloseForm->setText(QStringLiteral("X"));
    btnCloseForm->setAutoRaise(true);
    btnCloseForm->setFixedSize(26, 24);
    btnCloseForm->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; }"
                                               "QToolButton:hover { background: #c0392b; }"));
    layout->addWidget(Image1);
    // The stretch of 1 gives the title the spare width, which keeps the close button at the right
    // edge.
    layout->addWidget(Titulo, 1);
    layout->addWidget(btnCloseForm);
}

void TFrameTop::paintEvent(QPaintEvent *aEvent)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    gradient.setColorAt(1, QColor(0x4a, 0x78, 0xb0));
    painter.fillRect(rect(), gradient);
    QFrame::paintEvent(aEvent);
}

TfrmBasic::TfrmBasic(QWidget *aOwner) : QWidget(aOwner)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FrameTop1 = new TFrameTop(this);
    layout->addWidget(FrameTop1);
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(FClient, 1);
    FBasicFrmStatus = aOK;
    FrameTop1->Titulo->setText(tr(kDefaultHeader));
    FrameTop1->btnCloseForm->setToolTip(tr("Fechar"));
    FrameTop1->btnCloseForm->setAccessibleName(tr("Fechar"));
}

void TfrmBasic::SetHeader(const QString &aText)
{
    FHeaderSource = aText;
    FrameTop1->Titulo->setText(aText);
}

QString TfrmBasic::Header() const
{
    return FrameTop1->Titulo->text();
}

void TfrmBasic::MostraForm(QWidget *aParent, bool aModal)
{
    if (aParent) {
        aParent->move(0, 5);
        // setParent hides the widget, so show() has to come after it. With a layout in the parent
        // the window follows later resizes; without one it gets the parent's rectangle just once.
        setParent(aParent);
        if (aParent->layout())
            aParent->layout()->addWidget(this);
        else
            setGeometry(aParent->rect());
        setWindowState(Qt::WindowMaximized);
        show();
        return;
    }
    if (aModal) {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        QWidget *oldParent = parentWidget();
        setParent(&dialog);
        layout->addWidget(this);
        show();
        dialog.exec();
        // The stack dialog is this window's parent while exec() blocks. Going back to the old
        // parent before the scope ends keeps the dialog's destructor from deleting this window.
        setParent(oldParent);
        hide();
    } else {
        show();
    }
}

void TfrmBasic::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

// Reached from changeEvent through virtual dispatch. An override has to call this version too, or
// the close button's tooltip and accessible name stay in the former language.
void TfrmBasic::RetranslateUi()
{
    // Derived windows set their own header again in their override.
    if (FHeaderSource.isEmpty())
        FrameTop1->Titulo->setText(tr(kDefaultHeader));
    FrameTop1->btnCloseForm->setToolTip(tr("Fechar"));
    FrameTop1->btnCloseForm->setAccessibleName(tr("Fechar"));
}
