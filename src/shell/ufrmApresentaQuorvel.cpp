#include "ufrmApresentaQuorvel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "uFrmPrincipal.h"
#include "uFrmSobre.h"
#include "uShellRegistry.h"
#include "ufrmLogin.h"
#include "ufrmPrincipalQuorvel.h"

QPointer<TfrmApresenta2> frmApresenta2;

namespace {
const QString kSessionPrincipal = QStringLiteral("Principal");
const int kNotaDefault = 100;

// The rating words as RatingWord gives them, listed for translation.
const char *const kRatingWords[] = {
    QT_TRANSLATE_NOOP("TfrmApresenta2", "Péssimo"),   QT_TRANSLATE_NOOP("TfrmApresenta2", "Ruim"),
    QT_TRANSLATE_NOOP("TfrmApresenta2", "Bom"),       QT_TRANSLATE_NOOP("TfrmApresenta2", "Muito bom"),
    QT_TRANSLATE_NOOP("TfrmApresenta2", "Ótimo"),     QT_TRANSLATE_NOOP("TfrmApresenta2", "Excelente"),
};

// The object name is read as Latin-1, so aName should stay plain ASCII.
QLabel *BigLabel(const char *aName, QWidget *aParent, int aPointSize)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aName));
    QFont font = label->font();
    font.setPointSize(aPointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

TfrmPrincipalQuorvel *MainQuorvel()
{
    return qobject_cast<TfrmPrincipalQuorvel *>(frmPrincipal.data());
}

// The numbers of a horizontal slider's ticks, each centred under its tick (where the handle's
// middle is at that value), placed again whenever the slider changes size.
class TTickNumbers : public QWidget
{
public:
    TTickNumbers(QSlider *aSlider, QWidget *aParent) : QWidget(aParent), FSlider(aSlider)
    {
        setObjectName(QStringLiteral("pnlNotaNumeros"));
        for (int v = aSlider->minimum(); v <= aSlider->maximum(); v += aSlider->tickInterval()) {
            auto *number = new QLabel(QString::number(v), this);
            number->setObjectName(QStringLiteral("lblNota%1").arg(v));
            number->setAlignment(Qt::AlignCenter);
            FNumbers.append({v, number});
        }
        aSlider->installEventFilter(this);
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        int width = 0;
        for (const auto &[value, number] : FNumbers)
            width += number->sizeHint().width();
        return QSize(width, FNumbers.isEmpty() ? 0 : FNumbers.first().second->sizeHint().height());
    }

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override
    {
        if (aWatched == FSlider && (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Move))
            Place();
        return QWidget::eventFilter(aWatched, aEvent);
    }
    void resizeEvent(QResizeEvent *aEvent) override
    {
        QWidget::resizeEvent(aEvent);
        Place();
    }

private:
    void Place()
    {
        QStyleOptionSlider option;
        option.initFrom(FSlider);
        option.orientation = Qt::Horizontal;
        option.minimum = FSlider->minimum();
        option.maximum = FSlider->maximum();
        option.tickPosition = FSlider->tickPosition();
        option.tickInterval = FSlider->tickInterval();
        const int length = FSlider->style()->pixelMetric(QStyle::PM_SliderLength, &option, FSlider);
        const int room = FSlider->style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, FSlider);
        const int originX = mapFromGlobal(FSlider->mapToGlobal(QPoint(0, 0))).x();
        for (const auto &[value, number] : std::as_const(FNumbers)) {
            const int centre = originX + length / 2
                               + QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, room);
            const int w = number->sizeHint().width();
            number->setGeometry(qBound(0, centre - w / 2, qMax(0, width() - w)), 0, w, height());
        }
    }

    QSlider *FSlider;
    QList<std::pair<int, QLabel *>> FNumbers;
};
} // namespace

// ---------------------------------------------------------------------------------------------
// TfrmApresenta

TfrmApresenta::TfrmApresenta(QWidget *aOwner) : TfrmBasic(aOwner)
{
    setObjectName(QStringLiteral("frmApresenta"));
    LblVersao = BigLabel("LblVersao", ClientArea(), 20);
    LblVersao->setStyleSheet(QStringLiteral("color: #1f3a5f;"));
    auto *shadow = new QGraphicsDropShadowEffect(LblVersao);
    shadow->setBlurRadius(6);
    shadow->setOffset(2, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    LblVersao->setGraphicsEffect(shadow);
    // Named with its class because a virtual call made here cannot reach TfrmApresenta2, whose
    // widgets do not exist yet. That class calls its own version at the end of its constructor.
    TfrmApresenta::RetranslateUi();
}

void TfrmApresenta::RetranslateUi()
{
    TfrmBasic::RetranslateUi();
    setWindowTitle(tr("Apresentação"));
    LblVersao->setText(tr("Versão: ") + GetVersionValue(QStringLiteral("FileVersion"), VersionTable));
}

// ---------------------------------------------------------------------------------------------
// TfrmApresenta2

TfrmApresenta2::TfrmApresenta2(QWidget *aOwner) : TfrmApresenta(aOwner)
{
    setObjectName(QStringLiteral("frmApresenta2"));
    resize(821, 547);
    QWidget *client = ClientArea();

    imgLogo = new QLabel(client);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/quorvel/logo96.png")));
    imgLogo->setFixedSize(100, 100);
    lnkSobre = AccountWindows::MakeLink(QStringLiteral("lnkSobre"), client);
    lnkPainelControle = AccountWindows::MakeLink(QStringLiteral("lnkPainelControle"), client);
    lnkComoCriar = AccountWindows::MakeLink(QStringLiteral("lnkComoCriar"), client);
    lnkPorqueDoar = AccountWindows::MakeLink(QStringLiteral("lnkPorqueDoar"), client);
    lblLinguagem = new QLabel(client);
    lblLinguagem->setObjectName(QStringLiteral("lblLinguagem"));
    cbbLanguage = new QComboBox(client);
    cbbLanguage->setObjectName(QStringLiteral("cbbLanguage"));
    cbbLanguage->addItems({QString(), QString()});
    lblLinguagem->setBuddy(cbbLanguage);
    btnProjetos = new QPushButton(client);
    btnProjetos->setObjectName(QStringLiteral("btnProjetos"));
    btnProjetos->setMinimumSize(170, 64);
    QFont big = btnProjetos->font();
    big.setPointSize(18);
    big.setBold(true);
    btnProjetos->setFont(big);

    lblUsuarioLogado = new QLabel(client);
    lblUsuarioLogado->setObjectName(QStringLiteral("lblUsuarioLogado"));
    lblUsuarioLogado->setTextFormat(Qt::PlainText);
    lblUsuarioLogado->setWordWrap(true);
    lblUsuarioLogado->setMaximumWidth(260);
    QFont userFont = lblUsuarioLogado->font();
    userFont.setBold(true);
    lblUsuarioLogado->setFont(userFont);

    gbNota = new QGroupBox(client);
    gbNota->setObjectName(QStringLiteral("gbNota"));
    trkNota = new QSlider(Qt::Horizontal, gbNota);
    trkNota->setObjectName(QStringLiteral("trkNota"));
    trkNota->setRange(0, 100);
    trkNota->setTickPosition(QSlider::TicksBelow);
    trkNota->setTickInterval(10);
    trkNota->setPageStep(10);
    trkNota->setValue(kNotaDefault);
    lblVouDoar = BigLabel("lblVouDoar", gbNota, 14);
    lblRS = BigLabel("lblRS", gbNota, 14);
    jvLblNota = BigLabel("jvLblNota", gbNota, 22);
    lblVirgula = BigLabel("lblVirgula", gbNota, 22);
    lblCentavos = BigLabel("lblCentavos", gbNota, 22);
    lblParaDesenvolvedor = BigLabel("lblParaDesenvolvedor", gbNota, 14);
    lblDeste = BigLabel("lblDeste", gbNota, 14);
    jvLblElogio = BigLabel("jvLblElogio", gbNota, 22);
    jvLblElogio->setStyleSheet(QStringLiteral("color: #26a269;"));
    lblAplicativo = BigLabel("lblAplicativo", gbNota, 14);
    btnDoar = new QPushButton(gbNota);
    btnDoar->setObjectName(QStringLiteral("btnDoar"));
    btnDoar->setFont(big);
    // Number ticks under the track bar.
    auto *ticks = new TTickNumbers(trkNota, gbNota);
    auto *amount = new QHBoxLayout;
    for (QLabel *label : {lblVouDoar, lblRS, jvLblNota})
        amount->addWidget(label);
    amount->setSpacing(4);
    amount->addWidget(lblVirgula);
    amount->addWidget(lblCentavos);
    amount->addStretch(1);
    // "deste <rating>" and "Aplicativo" on lines of their own: on one line the longest rating
    // word runs over "Aplicativo" in a window 800 pixels wide.
    auto *words = new QHBoxLayout;
    for (QLabel *label : {lblDeste, jvLblElogio})
        words->addWidget(label);
    words->addStretch(1);
    auto *wordsEnd = new QHBoxLayout;
    wordsEnd->addWidget(lblAplicativo);
    wordsEnd->addStretch(1);
    // The longest rating word keeps its room whatever the position.
    jvLblElogio->setMinimumWidth(jvLblElogio->fontMetrics().horizontalAdvance(QStringLiteral("Excelente")) + 8);
    auto *nota = new QVBoxLayout(gbNota);
    nota->addWidget(trkNota);
    nota->addWidget(ticks);
    nota->addLayout(amount);
    nota->addWidget(lblParaDesenvolvedor);
    nota->addLayout(words);
    nota->addLayout(wordsEnd);
    nota->addWidget(btnDoar, 0, Qt::AlignRight);

    mmoDoacao = new QTextEdit(client);
    mmoDoacao->setObjectName(QStringLiteral("mmoDoacao"));
    mmoDoacao->setReadOnly(true);
    mmoDoacao->setVisible(false);

    auto *links = new QVBoxLayout;
    for (QPushButton *link : {lnkSobre, lnkPainelControle, lnkComoCriar, lnkPorqueDoar})
        links->addWidget(link);
    auto *language = new QHBoxLayout;
    language->addWidget(lblLinguagem);
    language->addWidget(cbbLanguage);
    language->addStretch(1);
    links->addLayout(language);
    links->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(imgLogo, 0, Qt::AlignTop);
    top->addWidget(LblVersao, 1, Qt::AlignTop);
    top->addLayout(links);
    auto *middle = new QHBoxLayout;
    auto *projects = new QVBoxLayout;
    projects->addWidget(btnProjetos);
    projects->addWidget(lblUsuarioLogado);
    projects->addStretch(1);
    middle->addLayout(projects);
    middle->addWidget(gbNota, 1);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(mmoDoacao, 1);
    layout->addStretch(0);

    connect(trkNota, &QSlider::valueChanged, this, &TfrmApresenta2::NotaChanged);
    connect(btnDoar, &QPushButton::clicked, this, &TfrmApresenta2::Doar);
    connect(lnkPorqueDoar, &QPushButton::clicked, this, [this] { mmoDoacao->setVisible(mmoDoacao->isHidden()); });
    connect(btnProjetos, &QPushButton::clicked, this, &TfrmApresenta2::Projetos);
    connect(lnkComoCriar, &QPushButton::clicked, this, &TfrmApresenta2::ComoCriar);
    connect(lnkPainelControle, &QPushButton::clicked, this, &TfrmApresenta2::PainelControle);
    connect(lnkSobre, &QPushButton::clicked, this, &TfrmApresenta2::Sobre);
    connect(cbbLanguage, &QComboBox::currentIndexChanged, this, &TfrmApresenta2::LanguageChanged);

    if (frmPrincipal)
        connect(frmPrincipal.data(), &TfrmPrincipal::LogadoChanged, this, &TfrmApresenta2::ShowLoggedUser);
    RetranslateUi();
    LoadRating();
    NotaChanged(trkNota->value());
    // The main window restores the language after its start-up has created this window.
    QTimer::singleShot(0, this, &TfrmApresenta2::SyncLanguage);
}

TfrmApresenta2::~TfrmApresenta2() = default;

// Runs at construction and again whenever the texts have to be renewed, so it also refreshes the
// texts that depend on state: the logged user and the rating word.
void TfrmApresenta2::RetranslateUi()
{
    TfrmApresenta::RetranslateUi();
    setWindowTitle(tr("Apresentação"));
    SetHeader(tr("Brivo System BR - Buscando o futuro"));
    lnkSobre->setText(tr("Sobre e atualização"));
    lnkPainelControle->setText(tr("Painel de Controle"));
    lnkComoCriar->setText(tr("Como criar um projeto"));
    lnkPorqueDoar->setText(tr("Porque doar?"));
    lblLinguagem->setText(tr("Linguagem"));
    // Renaming the entries must not count as choosing a language, which would make LanguageChanged
    // call SetLanguages from within a text update.
    FSyncing = true;
    cbbLanguage->setItemText(0, tr("Português"));
    cbbLanguage->setItemText(1, tr("Inglês"));
    FSyncing = false;
    btnProjetos->setText(tr("Projetos"));
    ShowLoggedUser();
    gbNota->setTitle(tr("Dê uma nota ao aplicativo"));
    trkNota->setAccessibleName(tr("Dê uma nota ao aplicativo"));
    lblVouDoar->setText(tr("Vou doar"));
    lblRS->setText(tr("R$"));
    lblVirgula->setText(tr(","));
    lblCentavos->setText(QStringLiteral("00"));
    lblParaDesenvolvedor->setText(tr("Para o Desenvolvedor"));
    lblDeste->setText(tr("deste"));
    lblAplicativo->setText(tr("Aplicativo"));
    btnDoar->setText(tr("D O A R"));
    btnDoar->setAccessibleName(tr("Doar"));
    if (trkNota)
        NotaChanged(trkNota->value());
    const QStringList doacao{
        tr("Porque doar?"),
        QString(),
        tr("A doação é uma forma de manter este programa "),
        tr("gratúito."),
        tr("Você não é obrigado a doar. Só o faz quem pode e "),
        tr("entende que eu despendi tempo e recursos para criar "),
        tr("este aplicativo."),
        tr("Meu desejo é que ele seja útil para você, mas preciso "),
        tr("de doações para continuar com meus projetos."),
        QString(),
        tr("Gratuidade!"),
        tr("Como disse, este aplicativo é gratúito."),
        tr("Mas doações são bem vindas para incentivar meu "),
        tr("trabalho."),
        tr("Se você pode, não deixe de doar."),
        QString(),
        tr("Obrigado!"),
        tr("O desenvolvedor, Brivo System BR"),
    };
    // Each list item is one line of the text and is translated on its own; the empty items make
    // the blank lines between paragraphs.
    mmoDoacao->setPlainText(doacao.join(u'\n'));
    mmoDoacao->setAccessibleName(tr("Porque doar?"));
}

// A login without a user name is shown as nobody connected, so the caption does not end in an
// empty line.
void TfrmApresenta2::ShowLoggedUser()
{
    if (IsLogged() && !LoggedUser().isEmpty())
        lblUsuarioLogado->setText(tr("Usuário conectado:\n%1").arg(LoggedUser()));
    else
        lblUsuarioLogado->setText(tr("Nenhum usuário conectado. Entre pela aba \"Login\" de \"Utilidades\"."));
}

// A missing file or key gives 100, and a stored value outside the slider's range is limited: 250
// becomes 100 and -5 becomes 0. If the value differs from the current one, setValue also updates
// the labels through NotaChanged.
void TfrmApresenta2::LoadRating()
{
    FNotaIni = std::make_unique<TMyIniFile>(AppFolder() + QStringLiteral("Nota.ini"));
    const int nota = FNotaIni->ReadInteger(QStringLiteral("Nota"), QStringLiteral("Nota"), kNotaDefault);
    trkNota->setValue(qBound(0, nota, 100));
}

// Writes the slider's current position through the same file object LoadRating opened. A failed
// write goes to the log and is not returned to the caller.
void TfrmApresenta2::SaveRating()
{
    if (!FNotaIni)
        FNotaIni = std::make_unique<TMyIniFile>(AppFolder() + QStringLiteral("Nota.ini"));
    FNotaIni->WriteInteger(QStringLiteral("Nota"), QStringLiteral("Nota"), trkNota->value());
    QString error;
    if (!FNotaIni->UpdateFile(&error))
        MyException().SetiLogString(QStringLiteral("Nota.ini não pôde ser gravado: ") + error);
}

// Opens the file anew at each call, so a changed setting takes effect at the next click without a
// restart. A missing entry and one holding only spaces both give an empty string, which Doar takes
// as not configured.
QString TfrmApresenta2::DonationUrl()
{
    TMyIniFile ini(AppFolder() + QStringLiteral("Doacao.ini"));
    return ini.ReadString(QStringLiteral("Doacao"), QStringLiteral("URL"), QString()).trimmed();
}

void TfrmApresenta2::NotaChanged(int aPosition)
{
    const QString word = RatingWord(aPosition);
    // RatingWord gives the Portuguese word, which serves as the lookup key in UTF-8. The context
    // must be the one used in kRatingWords, or the translation is not found and the Portuguese
    // word is shown.
    jvLblElogio->setText(QCoreApplication::translate("TfrmApresenta2", word.toUtf8().constData()));
    jvLblNota->setText(QString::number(aPosition));
}

// The rating is handled before the address is looked at, so pressing the button writes it whether
// or not a page can be opened.
void TfrmApresenta2::Doar()
{
    SaveRating();
    const QString url = DonationUrl();
    if (url.isEmpty()) {
        ShowMessage(tr("Obrigado! Sua nota foi guardada. Nenhuma página de doação está configurada."));
        return;
    }
    // Only a web page is opened from this setting.
    const QUrl page(url);
    // QUrl turns the scheme into lower case, so "HTTPS" passes as well. An address typed without a
    // scheme has an empty one and ends in the message, as does a file path.
    if (!page.isValid() || (page.scheme() != QLatin1String("http") && page.scheme() != QLatin1String("https"))) {
        ShowMessage(tr("Sua nota foi guardada. O endereço da página de doação configurado não é um endereço "
                       "web (http ou https): %1")
                        .arg(url));
        return;
    }
    ShellOpen(url);
}

// Shows the project workspace if there is one and otherwise creates it. The tutorial also comes
// this way by clicking btnProjetos, so the login test applies to it too.
void TfrmApresenta2::Projetos()
{
    if (!IsLogged()) {
        ShowMessage(tr("Logar no sistema"));
        return;
    }
    const TShellRegistry &targets = TShellRegistry::Instance();
    TfrmPrincipal *main = frmPrincipal;
    if (!targets.CreateWorkspace || !main) {
        ShowMessage(tr("A área de trabalho de projetos ainda não está disponível nesta versão do programa."));
        return;
    }
    // Workspace gives null until a workspace has been created and again once it has been
    // destroyed, so a later click then creates a new one. The callback itself is tested first
    // because it may not be set.
    if (targets.Workspace && targets.Workspace()) {
        if (TWinSessionManager *sessions = main->SessionManager()) {
            // The button is looked up by its ID because its caption can change: the workspace host
            // renames window buttons through ChangeButtonCaption. Searching for "Projetos" would
            // then fail.
            const QString caption = sessions->FindButtonByID(kSessionPrincipal, 1);
            sessions->ButtonShow(kSessionPrincipal, caption);
        }
        return;
    }
    QWidget *workspace = targets.CreateWorkspace(this);
    if (!workspace)
        return;
    // The order counts: the workspace is docked, then the session is added, and only then the
    // button that refers to both.
    main->DockIntoWorks(workspace);
    main->AddSession(kSessionPrincipal, QStringLiteral("Sessão Principal"), -1);
    main->AddSessionButton(kSessionPrincipal, QStringLiteral("Projetos"), QStringLiteral("Projetos de marcas"),
                           workspace, main->popupOpenedWindows, true, false);
    // Comes last, once the workspace exists and is in place.
    if (TfrmPrincipalQuorvel *quorvel = MainQuorvel())
        quorvel->SetLanguages();
}

// Needs a login, and a CreateTutorial callback that RegisterTutorialAndUpdate sets. If the
// callback gives no window, nothing more happens and no message is shown.
void TfrmApresenta2::ComoCriar()
{
    if (!IsLogged()) {
        ShowMessage(tr("Logar no sistema antes de clicar aqui. Obrigado!"));
        return;
    }
    const TShellRegistry &targets = TShellRegistry::Instance();
    if (!targets.CreateTutorial) {
        ShowMessage(tr("O tutorial de criação de projetos ainda não está disponível nesta versão do programa."));
        return;
    }
    QWidget *tutorial = targets.CreateTutorial(this);
    if (!tutorial)
        return;
    // Runs between creating and showing the tutorial, so any change of texts is done before the
    // user sees the window.
    if (TfrmPrincipalQuorvel *quorvel = MainQuorvel())
        quorvel->SetLanguages();
    tutorial->show();
}

// Does nothing, without a message, when nobody is logged in. The panel is docked before its
// "Conexão" button is shown, and both names are passed untranslated.
void TfrmApresenta2::PainelControle()
{
    if (!IsLogged() || !frmPrincipal)
        return;
    frmPrincipal->dockControlPanel();
    if (TWinSessionManager *sessions = frmPrincipal->SessionManager())
        sessions->ButtonShow(QStringLiteral("Painel de Controle"), QStringLiteral("Conexão"));
}

// exec() blocks until the box is closed. Deleting the box then resets the guarded pointer to null,
// so the next click builds a new one; if the box is already gone, deleting null has no effect.
void TfrmApresenta2::Sobre()
{
    if (!FrmSobre1)
        FrmSobre1 = new TFrmSobre1(this);
    FrmSobre1->set_iProject(AppTitle());
    FrmSobre1->set_iVersion(GetVersionValue(QStringLiteral("FileVersion"), VersionTable));
    FrmSobre1->set_iTitle(AppTitle());
    FrmSobre1->exec();
    delete FrmSobre1.data();
}

void TfrmApresenta2::LanguageChanged(int aIndex)
{
    if (FSyncing || aIndex < 0)
        return;
    if (TfrmPrincipalQuorvel *quorvel = MainQuorvel()) {
        quorvel->setiLangIndex(aIndex);
        quorvel->SaveLanguage();
        quorvel->SetLanguages();
    }
}

// Copies the main window's language into the box. If that index is 1 while the box shows 0,
// setCurrentIndex signals a change, and FSyncing makes LanguageChanged return at once instead of
// sending the value back.
void TfrmApresenta2::SyncLanguage()
{
    if (TfrmPrincipalQuorvel *quorvel = MainQuorvel()) {
        FSyncing = true;
        cbbLanguage->setCurrentIndex(quorvel->iLangIndex());
        FSyncing = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Registration: the welcome screen is the window "Apresentação" of the session "Principal".

void RegisterWelcomeWindow(TShellRegistry &aRegistry)
{
    aRegistry.WelcomeWindow = [](TfrmPrincipalQuorvel *aMain) -> QWidget * {
        // The global pointer is set before docking, so code that runs during docking can already
        // find the window. The tutorial's callbacks use the same pointer to reach btnProjetos and
        // the language box.
        frmApresenta2 = new TfrmApresenta2(aMain);
        aMain->DockIntoWorks(frmApresenta2);
        return frmApresenta2;
    };
}
