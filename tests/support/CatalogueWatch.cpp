// Fails the running test when the program shows a text that a translation catalogue lacks.
//
// lupdate only finds texts written as literals inside tr(), translate() or a QT_TRANSLATE_NOOP mark; a text handed
// to translate() through a helper's parameter reaches the user in English under every language, and the catalogue
// check over the sources cannot see it. Every test program installs this translator at start: QCoreApplication asks
// each installed translator in turn, so every text the program translates and no other catalogue answered comes
// here, whatever path it took, and is looked up in the catalogue sources. Each is also noted for the check of the
// message boxes (TranslatedTexts.h), which tells a sentence that passed a translation from one that never did.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include "TranslatedTexts.h"

namespace
{

QString messageKey(const QString &context, const QString &source, const QString &disambiguation)
{
    return context + QChar(4) + source + QChar(4) + disambiguation;
}

class CatalogueWatch : public QTranslator
{
public:
    explicit CatalogueWatch(QObject *parent) : QTranslator(parent)
    {
        const QDir folder(QStringLiteral(RYM_TRANSLATIONS_DIR));
        for (const QString &name : folder.entryList({QStringLiteral("rymanager_*.ts")}, QDir::Files, QDir::Name))
            readCatalogue(folder.filePath(name));
        if (catalogues.isEmpty())
            qFatal("No translation catalogue in %s", RYM_TRANSLATIONS_DIR);
        // Qt's own catalogue, to tell Qt's texts from ours when their context is not named like a Qt class.
        if (!qtCatalogue.load(QStringLiteral(":/RYManager/Resources/translations/qt_de.qm")))
            qWarning("Qt's catalogue is not among the resources: Qt's own texts are told apart by context only");
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (!context || !sourceText || !*sourceText)
            return {};
        TranslatedTexts::noteTranslated(QString::fromUtf8(sourceText));
        const QString contextName = QString::fromUtf8(context);
        const QString source = QString::fromUtf8(sourceText);
        if (!isProgramContext(contextName, context, sourceText, disambiguation, n))
            return {};
        const QString key = messageKey(contextName, source, QString::fromUtf8(disambiguation));
        QStringList lacking;
        for (const Catalogue &catalogue : catalogues) {
            if (!catalogue.translated.contains(key))
                lacking << catalogue.name;
        }
        if (lacking.size() == catalogues.size())
            TranslatedTexts::reportOnce(QStringLiteral("The program shows \"%1\" (context %2), which no catalogue holds: write it where "
                                  "lupdate finds it")
                       .arg(source, contextName));
        else if (!lacking.isEmpty())
            TranslatedTexts::reportOnce(QStringLiteral("The program shows \"%1\" (context %2), which %3 cannot translate")
                       .arg(source, contextName, lacking.join(QStringLiteral(", "))));
        return {};
    }

private:
    struct Catalogue
    {
        QString name;
        QSet<QString> translated;
    };

    void readCatalogue(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("Cannot read the translation catalogue %s", qPrintable(path));
        Catalogue catalogue{QFileInfo(path).fileName(), {}};
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        QString comment;
        bool finished = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringView element = xml.name();
                if (element == QLatin1String("name")) {
                    context = xml.readElementText();
                    contexts.insert(context);
                } else if (element == QLatin1String("message")) {
                    source.clear();
                    comment.clear();
                    finished = false;
                } else if (element == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (element == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (element == QLatin1String("translation")) {
                    // A translation marked unfinished, vanished or obsolete is not shown to the user.
                    finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    if (xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty())
                        finished = false;
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished) {
                catalogue.translated.insert(messageKey(context, source, comment));
            }
        }
        if (xml.hasError())
            qFatal("The translation catalogue %s is not well formed: %s", qPrintable(path),
                   qPrintable(xml.errorString()));
        catalogues << catalogue;
    }

    bool isProgramContext(const QString &name, const char *context, const char *sourceText,
                          const char *disambiguation, int n) const
    {
        if (contexts.contains(name))
            return true;
        // Qt's classes, whose texts come with Qt's own catalogues.
        if (name.size() > 1 && name.at(0) == QLatin1Char('Q') && name.at(1).isUpper())
            return false;
        return qtCatalogue.translate(context, sourceText, disambiguation, n).isNull();
    }

    QList<Catalogue> catalogues;
    QSet<QString> contexts;
    QTranslator qtCatalogue;
};

void installCatalogueWatch()
{
    QCoreApplication::installTranslator(new CatalogueWatch(QCoreApplication::instance()));
    TranslatedTexts::startWatching();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCatalogueWatch)
