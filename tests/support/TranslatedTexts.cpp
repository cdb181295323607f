/*
 * Compares what a box shows with two collections: the sentences in the program's string literals,
 * and the fixed parts of the texts handed to translation so far. Translation requests fill the
 * second through noteTranslated; the first is read from disk once, at the first check. checkBox
 * does nothing until startWatching has run, then passes each sentence that translated parts do not
 * cover to reportOnce. The helpers that use the collections expect the caller to hold the mutex.
 */
#include "TranslatedTexts.h"

#include <algorithm>

#include <QBitArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

namespace
{
// The program's sources, the folders lupdate reads for the catalogues.
const char *const kProgramFolders[] = {"app", "database", "mainwindow", "import", "details", "options"};

// Not recursive: checkBox must let go of it before it calls reportOnce, which locks it again.
QMutex mutex;
bool watching = false;
QSet<QString> translatedSources;
// The parts of the translated texts between their placeholders.
QStringList translatedParts;
bool sourcesRead = false;
// Each sentence of the program's sources, with the file that holds it.
QHash<QString, QString> programSentences;
QSet<QString> reported;

// What QString::arg and a plural translation put data in place of.
QStringList fixedParts(const QString &text)
{
    // Takes %1, %L1, %12 and %n. "Cannot open %1: %2" splits into "Cannot open ", ": " and an
    // empty part.
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d{1,2}|n)"));
    return text.split(placeholder);
}

bool isSentence(const QString &part)
{
    // Words are letters alone with single blanks between, so a digit, a comma or a double blank
    // ends the run, and a run needs three words.
    static const QRegularExpression words(QStringLiteral("\\p{L}+(?: \\p{L}+){2,}"));
    QRegularExpressionMatchIterator run = words.globalMatch(part);
    while (run.hasNext()) {
        int small = 0;
        for (const QString &word : run.next().captured().split(QLatin1Char(' ')))
            small += word == word.toLower() ? 1 : 0;
        // "Cannot open the file" counts three small words and passes; "Save File As" counts none
        // and fails.
        if (small >= 2)
            return true;
    }
    return false;
}

// The character an escape sequence at code[*i] (the backslash) stands for; *i is left on its last character.
QString unescaped(const QString &code, qsizetype *i)
{
    const qsizetype n = code.size();
    if (*i + 1 >= n)
        return {};
    const QChar kind = code.at(++*i);
    // Reads up to "most" digits after *i and leaves *i on the last one taken, so the caller's loop
    // goes on behind the escape. For \x41 the value is 4 * 16 + 1 = 65, the letter A.
    auto digits = [&](int base, int most) {
        uint value = 0;
        int count = 0;
        while (count < most && *i + 1 < n) {
            bool ok = false;
            const uint digit = QString(code.at(*i + 1)).toUInt(&ok, base);
            if (!ok)
                break;
            value = value * uint(base) + digit;
            ++*i;
            ++count;
        }
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(&value), 1);
    };
    switch (kind.unicode()) {
    case 'n':
        return QStringLiteral("\n");
    case 't':
        return QStringLiteral("\t");
    case 'r':
        return QStringLiteral("\r");
    case 'x':
        return digits(16, 8);
    case 'u':
        return digits(16, 4);
    case 'U':
        return digits(16, 8);
    default:
        if (kind >= QLatin1Char('0') && kind <= QLatin1Char('7')) {
            // The first octal digit is already at *i, while digits() starts one further on;
            // without the step back \101 would lose its leading 1.
            --*i;
            return digits(8, 3);
        }
        return QString(kind);
    }
}

// The string literals of a source file, adjacent ones joined as the compiler joins them.
QStringList literalsOf(const QString &code)
{
    // literal holds the last string read, and open says that another string may still be joined to
    // it. Blanks and comments leave open as it is; other code stores the literal and closes it.
    QStringList literals;
    QString literal;
    bool open = false;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && code.at(i + 1) == QLatin1Char('/')) {
            while (i + 1 < n && code.at(i + 1) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && code.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString value;
            // An escaped quote is consumed by unescaped(), so it does not end the literal. The
            // loop stops on the closing quote itself.
            for (++i; i < n && code.at(i) != c; ++i)
                value += code.at(i) == QLatin1Char('\\') ? unescaped(code, &i) : QString(code.at(i));
            // A character literal is read just to get past it: the quote in '"' would otherwise
            // start a string.
            if (c == QLatin1Char('\'')) {
                if (open)
                    literals << literal;
                open = false;
                continue;
            }
            literal = open ? literal + value : value;
            open = true;
        } else if (!c.isSpace() && open) {
            literals << literal;
            open = false;
        }
    }
    if (open)
        literals << literal;
    return literals;
}

void readProgramSentences()
{
    if (sourcesRead)
        return;
    sourcesRead = true;
    const QDir root(QStringLiteral(RYM_PROGRAM_SOURCES_DIR));
    for (const char *folder : kProgramFolders) {
        QDirIterator files(root.filePath(QString::fromLatin1(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("Cannot read the program source %s", qPrintable(path));
            const QString code = QString::fromUtf8(file.readAll());
            for (const QString &literal : literalsOf(code)) {
                for (const QString &part : fixedParts(literal)) {
                    const QString sentence = part.trimmed();
                    if (isSentence(sentence) && !programSentences.contains(sentence))
                        programSentences.insert(sentence, root.relativeFilePath(path));
                }
            }
        }
    }
    // With no sentences every box would pass unchecked, so a wrong folder ends the test program.
    if (programSentences.isEmpty())
        qFatal("No sentence found in the program sources under %s", RYM_PROGRAM_SOURCES_DIR);
}

QStringList untranslatedLocked(const QString &shown)
{
    readProgramSentences();
    // One bit for each character of shown, set where a translated part covers it. It is filled at
    // the first sentence found, so a text without one costs no search for parts.
    QBitArray translated;
    QStringList found;
    for (auto sentence = programSentences.cbegin(); sentence != programSentences.cend(); ++sentence) {
        const QString &text = sentence.key();
        // Occurrences are tested in turn, overlapping ones too, until one is not covered: a
        // sentence translated in one place may stand untranslated in another.
        for (qsizetype at = shown.indexOf(text); at >= 0; at = shown.indexOf(text, at + 1)) {
            if (translated.isEmpty()) {
                translated.resize(shown.size());
                // A single character (a quote, a line break) would match everywhere and prove nothing.
                for (const QString &part : std::as_const(translatedParts)) {
                    if (part.size() < 2)
                        continue;
                    for (qsizetype from = shown.indexOf(part); from >= 0; from = shown.indexOf(part, from + 1))
                        translated.fill(true, from, from + part.size());
                }
            }
            bool within = true;
            // With "Cannot open the file %1" translated and "Cannot open the file a.txt" shown,
            // the part covers characters 0 to 20 and the sentence takes 0 to 19, so it is covered.
            // Adjacent parts may cover a sentence together.
            for (qsizetype c = at; c < at + text.size() && within; ++c)
                within = translated.testBit(c);
            if (!within) {
                found << text;
                break;
            }
        }
    }
    // A sentence inside a longer one found is the same finding.
    QStringList findings;
    for (const QString &text : std::as_const(found)) {
        const bool inside = std::any_of(found.cbegin(), found.cend(), [&text](const QString &other) {
            return other != text && other.contains(text);
        });
        if (!inside)
            findings << text;
    }
    // QHash gives no fixed order, so sorting keeps the findings the same from run to run.
    findings.sort();
    return findings;
}

} // namespace

void TranslatedTexts::reportOnce(const QString &problem)
{
    const QByteArray message = problem.toUtf8();
    // A failure belongs to a test function; one reached from elsewhere (another thread, outside the test functions)
    // ends the program, so that it is not lost.
    const char *function = QTest::currentTestFunction();
    if (!function || QThread::currentThread() != QCoreApplication::instance()->thread())
        qFatal("%s", message.constData());
    // The same problem in another test function or data row makes another key and is reported
    // again.
    const QString once =
        QString::fromUtf8(function) + QChar(4) + QString::fromUtf8(QTest::currentDataTag()) + QChar(4) + problem;
    {
        QMutexLocker lock(&mutex);
        if (reported.contains(once))
            return;
        reported.insert(once);
    }
    // qFail records the failure and returns, so the code that opened the box runs on.
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void TranslatedTexts::startWatching()
{
    QMutexLocker lock(&mutex);
    watching = true;
}

void TranslatedTexts::noteTranslated(const QString &source)
{
    QMutexLocker lock(&mutex);
    if (translatedSources.contains(source))
        return;
    translatedSources.insert(source);
    translatedParts << fixedParts(source);
}

// Answers whether or not startWatching was called, unlike checkBox.
QStringList TranslatedTexts::untranslatedSentences(const QString &shown)
{
    QMutexLocker lock(&mutex);
    return untranslatedLocked(shown);
}

void TranslatedTexts::checkBox(const QString &title, const QString &text, const QString &informativeText,
                               const QString &detailedText)
{
    QStringList problems;
    {
        QMutexLocker lock(&mutex);
        if (!watching)
            return;
        for (const QString &shown : {title, text, informativeText, detailedText}) {
            for (const QString &sentence : untranslatedLocked(shown)) {
                problems << QStringLiteral("A box shows \"%1\" from %2 without passing a translation: it "
                                           "stays English in every language; translate it where the box is made")
                                .arg(sentence, programSentences.value(sentence));
            }
        }
    }
    for (const QString &problem : std::as_const(problems))
        reportOnce(problem);
}
