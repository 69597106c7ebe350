// The English run is English: every text of the program's sources (tr(), QT_TRANSLATE_NOOP, the
// .ui files), as lupdate lists them, has a finished English translation in langs/en-us, and the
// English of a text is never left in Portuguese.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
struct TMessage
{
    QString Context;
    QString Source;
    QString Comment; // tells apart equal sources of one context
    QString Key() const { return Context + u'\x1f' + Source + u'\x1f' + Comment; }
    QString Translation;
    bool Finished = false;
};

// The messages of a .ts file, in file order.
QList<TMessage> ReadTs(const QString &aFileName)
{
    QList<TMessage> messages;
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = TMessage{context, {}, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.Comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.Finished = type.isEmpty();
            message.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            message.Finished = message.Finished && !message.Translation.trimmed().isEmpty();
            messages.append(message);
        }
    }
    return messages;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyTextHasItsEnglish()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString listed = dir.filePath(QStringLiteral("sources.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(QUORVEL_SOURCE_DIR));
        lupdate.start(QStringLiteral(QUORVEL_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-recursive"), QStringLiteral("src"),
                       QStringLiteral("-ts"), listed});
        QVERIFY2(lupdate.waitForFinished(60000) && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        const QList<TMessage> sources = ReadTs(listed);
        QVERIFY2(sources.size() > 500, qPrintable(QString::number(sources.size())));

        QHash<QString, TMessage> english;
        const QDir langs(QStringLiteral(QUORVEL_SOURCE_DIR "/langs/en-us"));
        for (const QString &name : langs.entryList({QStringLiteral("*.ts")}, QDir::Files))
            for (const TMessage &m : ReadTs(langs.filePath(name)))
                english.insert(m.Key(), m);

        QStringList missing;
        for (const TMessage &m : sources) {
            const TMessage found = english.value(m.Key());
            if (!found.Finished)
                missing.append(m.Context + QStringLiteral(": ") + m.Source);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\n") + missing.join(u'\n')));
    }

    // Words that only Portuguese has, and its accented letters, are no English. (The command-line
    // companion's help quotes data the program writes, "silêncio", so its file is not read.)
    void noEnglishLeftInPortuguese()
    {
        static const QRegularExpression portuguese(
            QStringLiteral("[ãõçáéíóúâêôÃÕÇÁÉÍÓÚÂÊÔ]|\\b(Editar|Arquivo|Pasta|Projeto|Marcas?|Notas?|Nome|Padrão|"
                           "Sim|Não|Erro|Aviso|Salvar|Abrir|Fechar|Apagar|Inserir|Grupos?|R\\$)\\b"));
        QStringList left;
        const QDir langs(QStringLiteral(QUORVEL_SOURCE_DIR "/langs/en-us"));
        for (const QString &name : langs.entryList({QStringLiteral("*.ts")}, QDir::Files))
            for (const TMessage &m : name == QLatin1String("cli.ts") ? QList<TMessage>() : ReadTs(langs.filePath(name)))
                if (portuguese.match(m.Translation).hasMatch())
                    left.append(name + QStringLiteral(" ") + m.Context + QStringLiteral(": ") + m.Translation);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("\n") + left.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "TestTranslations.moc"
