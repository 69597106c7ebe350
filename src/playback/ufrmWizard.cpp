#include "playback/ufrmWizard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Util.h"
#include "platform/uWidgetsUtil.h"
#include "widgets/ufrmBasic.h"

// The enum value is the index, so the list has to keep the order of TPageState and grow with it.
// PageReturnName works the same way.
QString PageStateName(TPageState aValue)
{
    static const char *names[] = {"psDiscard", "psUse", "psShowing", "psHidded"};
    return QString::fromLatin1(names[int(aValue)]);
}

QString PageReturnName(TPageReturn aValue)
{
    static const char *names[] = {"prRetornable", "prNonRetornable", "prFinal", "prInicial", "prMeio", "prCancelable"};
    return QString::fromLatin1(names[int(aValue)]);
}

// ---------------------------------------------------------------------------------------------
// TPagina

void TPagina::Add(int aNivel, const QString &aAlias, const QString &aDescription, QWidget *aForm, QTabWidget *aParent,
                  QWidget *aControles, QLabel *aInfo, TPageReturnSet aReturn)
{
    FNivel = aNivel;
    FAlias = aAlias;
    FDescription = aDescription;
    FParent = aParent;
    FControles = aControles;
    FInfo = aInfo;
    FPageReturn = aReturn;
    FForm = aForm;
    if (!aParent)
        return;
    auto *sheet = new QWidget(aParent);
    sheet->setObjectName(QStringLiteral("ts") + aAlias);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    FPagina = sheet;
    // The tabs are hidden with the whole tab bar: a hidden tab would hide its sheet too (the
    // first page would stay empty).
    aParent->addTab(sheet, aAlias);
    aParent->tabBar()->hide();
    if (aForm) {
        aForm->setParent(sheet);
        aForm->setWindowFlags(Qt::Widget);
        layout->addWidget(aForm);
        aForm->show();
    }
}

// Showing makes the sheet current. Hiding changes just the state marks, so the sheet stays in view
// until another page is made current.
void TPagina::SetVisible(bool aVisible)
{
    if (aVisible) {
        // The tab bar is never shown: a sheet is "visible" when it is the current page.
        if (FParent && FPagina) {
            const int index = FParent->indexOf(FPagina);
            if (index >= 0)
                FParent->setCurrentIndex(index);
            else
                SelectPageByCaption(FParent, FAlias);
        }
        if (FForm)
            FForm->show();
        FState << psShowing;
        FState.Remove(psHidded);
    } else {
        FState << psHidded;
        FState.Remove(psShowing);
    }
}

// The buttons and the header label are shared by the pages, so each visit has to set them again
// from the values stored in this page.
void TPagina::Usar()
{
    SetVisible(true);
    FState << psUse;
    FState.Remove(psDiscard);
    SetRetornable(FPageReturn);
    if (FInfo)
        FInfo->setText(FDescription);
}

void TPagina::Descartar()
{
    SetVisible(false);
    FState << psDiscard;
    FState.Remove(psUse);
}

// The name list follows the order of TBotao and has to match the object names given in the
// TfrmWizard constructor, odd spelling included. FBotoes records the choice even when there is no
// button row.
void TPagina::ShowButton(TBotao aBotao, bool aShow)
{
    // The buttons are found by their role (object name), so a translated caption still matches.
    static const char *names[] = {"btnCancelar", "btnRetroceder", "btnAvancar", "btnFinaizar"};
    if (FControles) {
        const QList<QPushButton *> buttons = FControles->findChildren<QPushButton *>();
        for (QPushButton *button : buttons)
            if (button->objectName() == QLatin1String(names[int(aBotao)]))
                button->setVisible(aShow);
    }
    if (aShow)
        FBotoes << aBotao;
    else
        FBotoes.Remove(aBotao);
}

// The rules run in order and later ones win: with prRetornable and prInicial the back button is
// first shown, then hidden by the last block. With prRetornable and prFinal, back and finish are
// shown and advance is hidden. Cancel depends on prCancelable alone. The set is stored so that
// Usar can apply it on the next visit.
void TPagina::SetRetornable(TPageReturnSet aReturn)
{
    FPageReturn = aReturn;
    if (aReturn.Contains(prNonRetornable))
        ShowButton(btVoltar, false);
    if (aReturn.Contains(prRetornable))
        ShowButton(btVoltar, true);
    ShowButton(btCancelar, aReturn.Contains(prCancelable));
    if (aReturn.Contains(prFinal)) {
        ShowButton(btFinalizar, true);
        ShowButton(btAvancar, false);
    }
    if (aReturn.Contains(prMeio) && aReturn.Contains(prRetornable))
        ShowButton(btAvancar, true);
    if (aReturn.Contains(prInicial)) {
        ShowButton(btVoltar, false);
        ShowButton(btFinalizar, false);
        ShowButton(btAvancar, true);
    }
}

// ---------------------------------------------------------------------------------------------
// TPaginasX

void TPaginasX::Add(int aNivel, const QString &aAlias, const QString &aDescription, QWidget *aForm,
                    QTabWidget *aParent, QWidget *aControles, QLabel *aInfo, TPageReturnSet aReturn)
{
    FCount += 1;
    FIndex = FCount - 1;
    FNivel = aNivel;
    FAlias = aAlias;
    auto page = std::make_unique<TPagina>();
    page->Add(aNivel, aAlias, aDescription, aForm, aParent, aControles, aInfo, TPageReturnSet{prRetornable});
    // The caller's set replaces the prRetornable passed to Add, before Usar applies it to the
    // buttons.
    page->SetRetornable(aReturn);
    page->Usar();
    FPaginas.push_back(std::move(page));
}

// Gives null for an index outside the list, so with no pages yet the callers skip their work on
// the current page.
TPagina *TPaginasX::Page(int aIndex) const
{
    return aIndex >= 0 && aIndex < int(FPaginas.size()) ? FPaginas[size_t(aIndex)].get() : nullptr;
}

// Searches by alias alone; aNivel is not compared, just stored as the current level. The first
// match wins. False means there is no such page, and iMostrar then creates it if it has a form.
bool TPaginasX::Mostrar(int aNivel, const QString &aAlias, TPageAction aAction)
{
    // The page being left stays in use when going forward and is dropped when going back.
    if (TPagina *current = Page(FIndex)) {
        // Done before the search, so the page being left is marked even when the target does not
        // exist yet and is added afterwards. Other actions leave its marks alone.
        if (aAction == aAvancar)
            current->ChangeState(psUse, psDiscard);
        else if (aAction == aRetroceder)
            current->ChangeState(psDiscard, psUse);
    }
    for (int i = 0; i < int(FPaginas.size()); ++i) {
        TPagina *page = FPaginas[size_t(i)].get();
        if (page->iAlias() != aAlias)
            continue;
        page->Usar();
        FNivel = aNivel;
        FIndex = i;
        FAlias = aAlias;
        return true;
    }
    return false;
}

// Shows the first page of the level that carries psUse. When a level has several alternative
// pages, those dropped by going back are passed over. With no match the current page stays.
void TPaginasX::MostrarNivel(int aNivel)
{
    for (int i = 0; i < int(FPaginas.size()); ++i) {
        TPagina *page = FPaginas[size_t(i)].get();
        if (page->iNivel() == aNivel && page->iState().Contains(psUse)) {
            page->Usar();
            FNivel = aNivel;
            FIndex = i;
            FAlias = page->iAlias();
            return;
        }
    }
}

// Makes the same search as MostrarNivel without showing anything; the result is empty when no page
// of the level is in use.
QString TPaginasX::GetAliasNivel(int aNivel) const
{
    for (const auto &page : FPaginas)
        if (page->iNivel() == aNivel && page->iState().Contains(psUse))
            return page->iAlias();
    return QString();
}

void TPaginasX::SetRetornable(TPageReturnSet aReturn)
{
    if (TPagina *current = Page(FIndex))
        current->SetRetornable(aReturn);
}

// ---------------------------------------------------------------------------------------------
// TfrmWizard

TfrmWizard::TfrmWizard(QWidget *aOwner) : QWidget(aOwner, Qt::Window), FPaginas(std::make_unique<TPaginasX>())
{
    setObjectName(QStringLiteral("frmWizard"));
    EnsureShellResources();
    resize(640, 480);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral(
        "#pnlHeader { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f497d, stop:1 #4f81bd); }"));
    imgHeader = new QLabel(header);
    imgHeader->setObjectName(QStringLiteral("imgHeader"));
    imgHeader->setPixmap(QPixmap(QStringLiteral(":/quorvel/logo96.png"))
                             .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblInfo = new QLabel(header);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setStyleSheet(QStringLiteral("color: white;"));
    QFont big = lblInfo->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblInfo->setFont(big);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(imgHeader);
    headerLayout->addWidget(lblInfo, 1);

    pgcWizard = new QTabWidget(this);
    pgcWizard->setObjectName(QStringLiteral("pgcWizard"));
    pgcWizard->setDocumentMode(true);
    pgcWizard->tabBar()->hide();

    pnlWizard = new QWidget(this);
    pnlWizard->setObjectName(QStringLiteral("pnlWizard"));
    pbarWizard = new QProgressBar(pnlWizard);
    pbarWizard->setObjectName(QStringLiteral("pbarWizard"));
    pbarWizard->setRange(FPBarMin, FPBarMax);
    pbarWizard->setValue(FPBarPos);
    pbarWizard->hide();
    lblWeb = new QLabel(pnlWizard);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    lblWeb->setTextFormat(Qt::RichText);
    // With this off, a click on the link raises linkActivated, which is connected below to
    // ShellOpen.
    lblWeb->setOpenExternalLinks(false);
    lblWeb->hide();
    btnCancelar = new QPushButton(pnlWizard);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnRetroceder = new QPushButton(pnlWizard);
    btnRetroceder->setObjectName(QStringLiteral("btnRetroceder"));
    btnAvancar = new QPushButton(pnlWizard);
    btnAvancar->setObjectName(QStringLiteral("btnAvancar"));
    btnAvancar->setDefault(true);
    btnFinaizar = new QPushButton(pnlWizard);
    btnFinaizar->setObjectName(QStringLiteral("btnFinaizar"));
    auto *bar = new QHBoxLayout(pnlWizard);
    bar->addWidget(lblWeb);
    bar->addWidget(pbarWizard, 1);
    bar->addStretch();
    bar->addWidget(btnCancelar);
    bar->addWidget(btnRetroceder);
    bar->addWidget(btnAvancar);
    bar->addWidget(btnFinaizar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(pgcWizard, 1);
    layout->addWidget(pnlWizard);

    // Each button calls whatever handler is set at the time of the click.
    connect(btnCancelar, &QPushButton::clicked, this, [this] { if (FCancelar) FCancelar(btnCancelar); });
    connect(btnRetroceder, &QPushButton::clicked, this, [this] { if (FVoltar) FVoltar(btnRetroceder); });
    connect(btnAvancar, &QPushButton::clicked, this, [this] { if (FAvancar) FAvancar(btnAvancar); });
    connect(btnFinaizar, &QPushButton::clicked, this, [this] { if (FFinalizar) FFinalizar(btnFinaizar); });
    connect(lblWeb, &QLabel::linkActivated, this, [](const QString &aLink) { ShellOpen(aLink); });
    // Runs last because it writes to the widgets made above.
    TfrmWizard::RetranslateUi();
}

TfrmWizard::~TfrmWizard() = default;

void TfrmWizard::RetranslateUi()
{
    setWindowTitle(tr("Wizard"));
    // The default text is used only until setiInfo has supplied one, so a language change does not
    // overwrite the caller's text.
    if (!FInfoSet)
        lblInfo->setText(tr("Este ajudante irá lhe conduzir na tarefa."));
    btnCancelar->setText(tr("Cancelar"));
    btnRetroceder->setText(tr("Voltar"));
    btnAvancar->setText(tr("Avançar"));
    btnFinaizar->setText(tr("Finalizar"));
    btnCancelar->setAccessibleName(btnCancelar->text());
    pgcWizard->setAccessibleName(tr("Passos do ajudante"));
}

void TfrmWizard::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(aEvent);
}

// Closing just hides the wizard: the window and its pages survive and can be shown again.
// FCancelar is not called.
void TfrmWizard::closeEvent(QCloseEvent *aEvent)
{
    aEvent->ignore();
    hide();
}

void TfrmWizard::setiInfo(const QString &aValue)
{
    FInfo = aValue;
    FInfoSet = true;
    lblInfo->setText(aValue);
}

void TfrmWizard::setiPBarVisible(bool aValue)
{
    FPBarVisible = aValue;
    pbarWizard->setVisible(aValue);
}

void TfrmWizard::setiPBarMin(int aValue)
{
    FPBarMin = aValue;
    pbarWizard->setMinimum(aValue);
}

// QProgressBar ignores a value outside its range, so the range has to be set first: with a maximum
// of 10, a position of 50 leaves the bar where it was, though FPBarPos holds 50.
void TfrmWizard::setiPBarPos(int aValue)
{
    FPBarPos = aValue;
    pbarWizard->setValue(aValue);
}

void TfrmWizard::setiPBarMax(int aValue)
{
    FPBarMax = aValue;
    pbarWizard->setMaximum(aValue);
}

// For a known alias the description, form and return set passed in are not used; the page keeps
// its own. An unknown alias without a form gives false.
bool TfrmWizard::iMostrar(int aNivel, const QString &aAlias, const QString &aDescription, TPageAction aAction,
                          QWidget *aForm, TPageReturnSet aReturn)
{
    if (FPaginas->Mostrar(aNivel, aAlias, aAction))
        return true;
    if (!aForm)
        return false;
    FPaginas->Add(aNivel, aAlias, aDescription, aForm, pgcWizard, pnlWizard, lblInfo, aReturn);
    FPaginas->SetRetornable(aReturn);
    return true;
}

void TfrmWizard::iMostrarNivel(int aNivel)
{
    FPaginas->MostrarNivel(aNivel);
}

// Shows a link only for http and https; for other text, such as an address without a scheme, the
// label is emptied and hidden. FWebAddress keeps the text in either case. QUrl lower-cases the
// scheme, so capitals match too.
void TfrmWizard::SetWebAddress(const QString &aUrl)
{
    FWebAddress = aUrl;
    const QUrl url(aUrl);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    lblWeb->setVisible(web);
    // Both parts are escaped because the label shows rich text: an ampersand or angle bracket in
    // the address would otherwise be read as markup.
    lblWeb->setText(web ? QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString().toHtmlEscaped(),
                                                                      aUrl.toHtmlEscaped())
                        : QString());
}
