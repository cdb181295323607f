// Turns one of the program's Markdown documents into the PDF file that the Help menu and the options
// dialog open. Qt's own text layout and PDF writer do the work, so the build needs nothing else.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace
{
// The title is the document's first heading, so that each language's PDF carries its own.
QString firstHeading(const QString &markdown)
{
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return QString();
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rym-doc-pdf INPUT.md OUTPUT.pdf\n");
        return 2;
    }
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString markdown = QString::fromUtf8(input.readAll());
    const QString title = firstHeading(markdown);
    if (title.isEmpty()) {
        std::fprintf(stderr, "%s has no heading \"# \" to take the title from\n", qPrintable(args.at(1)));
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(markdown);
    document.setMetaInformation(QTextDocument::DocumentTitle, title);

    QPdfWriter writer(args.at(2));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Relaymo Manager"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    // QPdfWriter reports no error of its own; an empty file means the output could not be written.
    if (QFile(args.at(2)).size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
