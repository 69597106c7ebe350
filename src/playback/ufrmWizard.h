#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QObject;
class QProgressBar;
class QPushButton;
class QTabWidget;

// A small set of enumeration members (at most 32), one bit per member.
template <typename E>
class TEnumSet
{
public:
    TEnumSet() = default;
    TEnumSet(std::initializer_list<E> aMembers)
    {
        for (E m : aMembers)
            *this << m;
    }
    bool Contains(E aMember) const { return FBits & Bit(aMember); }
    TEnumSet &operator<<(E aMember)
    {
        FBits |= Bit(aMember);
        return *this;
    }
    void Remove(E aMember) { FBits &= ~Bit(aMember); }
    bool operator==(const TEnumSet &) const = default;
    quint32 Bits() const { return FBits; }

private:
    static quint32 Bit(E aMember) { return quint32(1) << int(aMember); }
    quint32 FBits = 0;
};

enum TPageState { psDiscard, psUse, psShowing, psHidded };
using TPageStateSet = TEnumSet<TPageState>;
enum TPageReturn { prRetornable, prNonRetornable, prFinal, prInicial, prMeio, prCancelable };
using TPageReturnSet = TEnumSet<TPageReturn>;
enum TPageAction { aAvancar, aRetroceder, aCancelar, aFinalizar };
enum TBotao { btCancelar, btVoltar, btAvancar, btFinalizar };
using TBotoes = TEnumSet<TBotao>;
// A button's handler; the argument is the button pressed.
using TEvento = std::function<void(QObject *aSender)>;

QString PageStateName(TPageState aValue);
QString PageReturnName(TPageReturn aValue);

// One page of a wizard: its own sheet on the wizard's page control (tab hidden, caption = alias)
// with a step window docked into it.
class TPagina
{
public:
    // Stores the arguments, creates the sheet on aParent and docks aForm into it, filling it.
    void Add(int aNivel, const QString &aAlias, const QString &aDescription, QWidget *aForm, QTabWidget *aParent,
             QWidget *aControles, QLabel *aInfo, TPageReturnSet aReturn);
    // Visible, in use, its roles applied to the buttons, the header showing its description.
    void Usar();
    void Descartar();
    // Shows and hides the wizard's buttons by the page's roles.
    void SetRetornable(TPageReturnSet aReturn);
    // Adds aAdd to the page's state and removes aRemove, nothing else.
    void ChangeState(TPageState aAdd, TPageState aRemove)
    {
        FState << aAdd;
        FState.Remove(aRemove);
    }

    int iNivel() const { return FNivel; }
    QString iAlias() const { return FAlias; }
    QString iDescription() const { return FDescription; }
    TPageStateSet iState() const { return FState; }
    TPageReturnSet iPageReturn() const { return FPageReturn; }
    TBotoes iBotoes() const { return FBotoes; }
    QWidget *iForm() const { return FForm; }
    QWidget *iPagina() const { return FPagina; }

private:
    void SetVisible(bool aVisible);
    void ShowButton(TBotao aBotao, bool aShow);

    QTabWidget *FParent = nullptr;
    QPointer<QWidget> FPagina;
    QPointer<QWidget> FForm;
    QPointer<QWidget> FControles;
    QPointer<QLabel> FInfo;
    int FNivel = 0;
    QString FAlias;
    QString FDescription;
    TPageStateSet FState{psHidded};
    TPageReturnSet FPageReturn{prRetornable};
    TBotoes FBotoes;
};

// The pages of a wizard and the one in use.
class TPaginasX
{
public:
    void Add(int aNivel, const QString &aAlias, const QString &aDescription, QWidget *aForm, QTabWidget *aParent,
             QWidget *aControles, QLabel *aInfo, TPageReturnSet aReturn);
    // Marks the page in use by aAction, then uses the first page whose alias is aAlias (case
    // counts). False when there is none.
    bool Mostrar(int aNivel, const QString &aAlias, TPageAction aAction);
    // Uses the first page of level aNivel that is in use; nothing when there is none.
    void MostrarNivel(int aNivel);
    QString GetAliasNivel(int aNivel) const;
    void SetRetornable(TPageReturnSet aReturn);

    int iNivel() const { return FNivel; }
    int iIndex() const { return FIndex; }
    int iCount() const { return FCount; }
    QString iAlias() const { return FAlias; }
    TPagina *Page(int aIndex) const;

private:
    std::vector<std::unique_ptr<TPagina>> FPaginas;
    int FNivel = 0;
    int FIndex = 0;
    int FCount = 0;
    QString FAlias;
};

// The base wizard window: a header with a text, a page control whose tabs are hidden, and a
// button bar with a progress bar, four buttons and a web address. Closing it hides it.
class TfrmWizard : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmWizard(QWidget *aOwner = nullptr);
    ~TfrmWizard() override;

    TPaginasX *iPaginas() const { return FPaginas.get(); }
    QString iInfo() const { return FInfo; }
    void setiInfo(const QString &aValue);

    TEvento iCancelar() const { return FCancelar; }
    void setiCancelar(const TEvento &aValue) { FCancelar = aValue; }
    TEvento iVoltar() const { return FVoltar; }
    void setiVoltar(const TEvento &aValue) { FVoltar = aValue; }
    TEvento iAvancar() const { return FAvancar; }
    void setiAvancar(const TEvento &aValue) { FAvancar = aValue; }
    TEvento iFinalizar() const { return FFinalizar; }
    void setiFinalizar(const TEvento &aValue) { FFinalizar = aValue; }

    bool iPBarVisible() const { return FPBarVisible; }
    void setiPBarVisible(bool aValue);
    int iPBarMin() const { return FPBarMin; }
    void setiPBarMin(int aValue);
    int iPBarPos() const { return FPBarPos; }
    void setiPBarPos(int aValue);
    int iPBarMax() const { return FPBarMax; }
    void setiPBarMax(int aValue);

    // Shows the page aAlias; when there is none and aForm is given, adds it first. True when a
    // page is shown.
    bool iMostrar(int aNivel, const QString &aAlias, const QString &aDescription, TPageAction aAction,
                  QWidget *aForm, TPageReturnSet aReturn);
    void iMostrarNivel(int aNivel);

    // The web address of the button bar; empty hides it.
    void SetWebAddress(const QString &aUrl);

    QLabel *imgHeader = nullptr;
    QLabel *lblInfo = nullptr;
    QTabWidget *pgcWizard = nullptr;
    QWidget *pnlWizard = nullptr;
    QProgressBar *pbarWizard = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnRetroceder = nullptr;
    QPushButton *btnAvancar = nullptr;
    QPushButton *btnFinaizar = nullptr;
    QLabel *lblWeb = nullptr;

protected:
    void closeEvent(QCloseEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;
    virtual void RetranslateUi();

private:
    std::unique_ptr<TPaginasX> FPaginas;
    QString FInfo;
    bool FInfoSet = false;
    TEvento FCancelar, FVoltar, FAvancar, FFinalizar;
    bool FPBarVisible = false;
    int FPBarMin = 0, FPBarPos = 0, FPBarMax = 100;
    QString FWebAddress;
};
