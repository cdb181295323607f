#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include "AppSettings.h"
#include "ScriptedSeams.h"
#include "TestProfile.h"

namespace
{
// A name as the program shows it, without what decorates it on screen: markup, the accelerator's "&", a
// closing colon or ellipsis, line breaks.
QString shownName(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    text.remove(QRegularExpression(QStringLiteral("(:|\\.\\.\\.|\u2026)$")));
    return text.trimmed();
}

struct Catalogue
{
    QSet<QString> english;
    QSet<QString> german;
};

// The program's texts in English (the sources) and in German, as the German catalogue holds them; a message
// whose translation is unfinished or gone from the code is not shown as such. A message with a count has its
// German forms as elements of the translation.
Catalogue readCatalogue()
{
    Catalogue catalogue;
    QFile file(QStringLiteral(RYM_SOURCE_DIR "/Resources/translations/rymanager_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    bool finished = false;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            finished = false;
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!finished)
                continue;
            catalogue.english.insert(shownName(source));
            if (!numerus)
                catalogue.german.insert(shownName(xml.readElementText()));
        } else if (xml.name() == QLatin1String("numerusform") && finished) {
            catalogue.german.insert(shownName(xml.readElementText()));
        }
    }
    // A catalogue read only in part would pass over the names after the fault.
    if (xml.hasError()) {
        qWarning() << "The German catalogue could not be read:" << xml.errorString();
        return {};
    }
    return catalogue;
}

// The manuals write a name the program shows in bold, a menu path as its names joined by " › ".
QStringList boldNames(const QString &text)
{
    QStringList names;
    const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"), QRegularExpression::DotMatchesEverythingOption);
    for (auto match = bold.globalMatch(text); match.hasNext();) {
        const QStringList path = match.next().captured(1).split(QStringLiteral("›"));
        for (const QString &name : path)
            names.append(shownName(name));
    }
    return names;
}

// A PDF text string as Qt's writer puts it into the document information: UTF-16 with its byte order mark,
// high byte first, parentheses and backslashes escaped.
QByteArray pdfTextString(const QString &text)
{
    QByteArray bytes("(\xfe\xff");
    for (const QChar c : text) {
        for (const char byte : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
            if (byte == '(' || byte == ')' || byte == '\\')
                bytes.append('\\');
            bytes.append(byte);
        }
    }
    return bytes + ')';
}

QStringList quotedTexts(const QString &text)
{
    QStringList texts;
    const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (auto match = quoted.globalMatch(text); match.hasNext();)
        texts.append(shownName(match.next().captured(1)));
    return texts;
}
} // namespace

// The Help menu and the options dialog open PDF documents beside the program; each name the program can ask
// for must be built there, in the language it is opened for.
class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void documentOpenedExistsBesideProgram_data();
    void documentOpenedExistsBesideProgram();
    void manualNamesAreShownNames_data();
    void manualNamesAreShownNames();
};

void TestDocuments::documentOpenedExistsBesideProgram_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("title");
    const QString manualEnglish = QStringLiteral("Relaymo Manager — User manual");
    const QString manualGerman = QStringLiteral("Relaymo Manager — Benutzerhandbuch");
    QTest::newRow("manual-english") << true << "en_US" << "RYManager_Manual_EN.pdf" << manualEnglish;
    QTest::newRow("manual-german, German title") << true << "de_DE" << "RYManager_Manual_DE.pdf" << manualGerman;
    QTest::newRow("manual-austrian") << true << "de_AT" << "RYManager_Manual_DE.pdf" << manualGerman;
    QTest::newRow("manual-french-falls-back") << true << "fr_FR" << "RYManager_Manual_EN.pdf" << manualEnglish;
    QTest::newRow("sqlserver-english") << false << "en_GB" << "SQLServer_Configuration_EN.pdf"
                                       << QStringLiteral("Relaymo Manager — SQL Server set-up guide");
    QTest::newRow("sqlserver-german, German title")
        << false << "de_CH" << "SQLServer_Configuration_DE.pdf"
        << QStringLiteral("Relaymo Manager — Anleitung zur SQL-Server-Einrichtung");
}

void TestDocuments::documentOpenedExistsBesideProgram()
{
    QFETCH(bool, manual);
    QFETCH(QString, localeName);
    QFETCH(QString, expectedName);
    QFETCH(QString, title);
    TestProfile profile;
    ScriptedSeams::recordUrls();
    if (manual)
        AppSettings::OpenManual(localeName);
    else
        AppSettings::OpenMSSQLHelp(localeName);
    QCOMPARE(ScriptedSeams::openedUrls().size(), 1);
    const QString name = QFileInfo(ScriptedSeams::openedUrls().constFirst().toLocalFile()).fileName();
    QCOMPARE(name, expectedName);

    QFile document(QDir(QStringLiteral(RYM_PROGRAM_DIR)).filePath(name));
    QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(document.fileName()));
    const QByteArray content = document.readAll();
    QVERIFY(content.startsWith("%PDF-"));
    QVERIFY2(content.size() > 10000, "a document with its text and fonts");
    QVERIFY2(content.contains("/Title " + pdfTextString(title)), "the title in the document's language");
}

void TestDocuments::manualNamesAreShownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("bold");
    const QDir manuals(QStringLiteral(RYM_SOURCE_DIR "/docs/manual"));
    const QStringList files = manuals.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 4);
    for (const QString &file : files) {
        const bool german = file.endsWith(QLatin1String("-de.md"));
        QVERIFY2(german || file.endsWith(QLatin1String("-en.md")), qPrintable(file));
        const QString text = TestProfile::readFile(manuals.filePath(file));
        QStringList names = boldNames(text);
        names.removeDuplicates();
        for (const QString &name : std::as_const(names))
            QTest::addRow("%s: %s", qPrintable(file), qPrintable(name)) << name << german << true;
        // Quoted texts are also file names, examples and server messages; in German they must not be the
        // program's English texts.
        QStringList quoted = german ? quotedTexts(text) : QStringList();
        quoted.removeDuplicates();
        for (const QString &quotedText : std::as_const(quoted))
            QTest::addRow("%s: \"%s\"", qPrintable(file), qPrintable(quotedText)) << quotedText << german << false;
    }
}

// A name a manual quotes is the name the program shows in the manual's language.
void TestDocuments::manualNamesAreShownNames()
{
    QFETCH(QString, name);
    QFETCH(bool, german);
    QFETCH(bool, bold);
    static const Catalogue catalogue = readCatalogue();
    QVERIFY(!catalogue.german.isEmpty());
    const QSet<QString> &shown = german ? catalogue.german : catalogue.english;
    if (bold)
        QVERIFY2(shown.contains(name), "not a name the program shows in this language");
    const bool englishOnly = catalogue.english.contains(name) && !catalogue.german.contains(name);
    if (german)
        QVERIFY2(!englishOnly, "the English program's name, which the German program does not show");
}

QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
