#pragma once

#include <QString>

class QTableWidget;
class QWidget;
class RYWaitCursor;

// The two outputs of the connections table: a semicolon-separated file for accounting and a page for the browser to
// print. Both write the rows in the order the table shows them, columns 1 to 7, and tell the rows apart by their
// kind (ConnectionRows); rows of any other kind are left out.
class ConnectionTableExport
{
public:
    ConnectionTableExport() = delete;

    // The whole file: a header line, then one line per row; every line ends with "\n". The comment is always quoted
    // (its double quotes doubled); any other field only when it holds ";", a double quote or a line break.
    static QString csvText(const QTableWidget &table, const QString &currency);
    // The print page, declared UTF-8: the page's markup with every text from the table, the header texts and the
    // currency HTML-escaped, their line breaks as <BR>.
    static QString printPage(const QTableWidget &table, const QString &currency);

    // Writes the text as UTF-8 without a byte-order mark. The file is replaced only once all of it is written, so a
    // failure leaves whatever was there before; false with the reason in error.
    static bool writeCsv(const QString &path, const QString &text, QString *error);
    // Writes the page into a new file of its own, created exclusively and readable by the user alone, in a folder
    // of this program's own under the temporary folder, which goes when the program ends; false with the reason in
    // error.
    static bool writePrintPage(const QString &page, QString *path, QString *error);

    // Asks where to save the table and writes it there; a cancelled dialog does nothing. A file that cannot be
    // written is logged and reported. The wait cursor, when given, is lifted while a window waits for the user.
    static bool exportTable(QWidget *parent, const QTableWidget &table, const QString &currency,
                            RYWaitCursor *waitCursor = nullptr);
    // Writes the print page and hands it to the browser; a page that cannot be written or that no browser opened is
    // logged and reported.
    static bool printTable(QWidget *parent, const QTableWidget &table, const QString &currency,
                           RYWaitCursor *waitCursor = nullptr);
};
