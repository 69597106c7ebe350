/*
 * Shows a translated text, put together by RulesText, in a read-only box sized from its font. The
 * constructor fetches the text once, so an open dialog keeps its language.
 */
#include "ufrmRegrasNomes.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRegrasNomes::TfrmRegrasNomes(QWidget *aOwner) : QDialog(aOwner)
{
    setObjectName(QStringLiteral("frmRegrasNomes"));
    setWindowTitle(tr("Regras para nomes"));
    auto *layout = new QVBoxLayout(this);
    mmoRegras = new QPlainTextEdit(this);
    mmoRegras->setObjectName(QStringLiteral("mmoRegras"));
    mmoRegras->setReadOnly(true);
    mmoRegras->setPlainText(RulesText());
    mmoRegras->setAccessibleName(windowTitle());
    layout->addWidget(mmoRegras);
    auto *buttons = new QDialogButtonBox(this);
    // The reject role makes the button box emit rejected, so this button ends the dialog with the
    // same result as Escape.
    btnFechar = buttons->addButton(tr("Fechar"), QDialogButtonBox::RejectRole);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Measures the whole dialog in characters: an average width of 7 and a line spacing of 16 give
    // 560 by 352 pixels. Margins and the button row come out of that height.
    const QFontMetrics metrics(mmoRegras->font());
    resize(metrics.averageCharWidth() * 80, metrics.lineSpacing() * 22);
}

QString TfrmRegrasNomes::RulesText()
{
    const QString tab = QStringLiteral("\t");
    // Each element becomes one line and an empty string a blank line. The leading tab is added
    // outside tr(), so translations hold the sentence alone. The join puts breaks between
    // elements, with none after the last.
    const QStringList lines = {
        tr("Regras para nomes de arquivos de mídia"),
        QString(),
        tab + tr("Os arquivos de mídia que vão se tornar projetos \".mmrk\" deste aplicativo devem seguir a uma "
                 "regra simples."),
        tab + tr("Não podem conter arroba ( @ ), pois ele é utilizado pelo programa para separar o nome do arquivo "
                 "do nome do usuário e outras configurações. Sendo então um caracter reservado."),
        tab + tr("Também não pode conter pontos ( . ) além do ponto de separação do nome do arquivo de sua "
                 "extensão."),
        QString(),
        tab + tr("Quando um arquivo selecionado não obedece a estas regras o botão de renomeação de arquivo "
                 "fica piscando."),
        tab + tr("É o alerta para alterar o nome do arquivo para se conformar a estas regras."),
        QString(),
        tr("Você só precisa renomear o arquivo se desejar criar um projeto de marcas para ele."),
        QString(),
        tr("Sem mais,"),
    };
    return lines.join(u'\n');
}
