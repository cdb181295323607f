// Calls of translate() and tr(): the check names exactly the lines marked "reported".
// A literal in a comment is no call: tr(text), QCoreApplication::translate("Ctx", text)

const char *const kMarked[] = {QT_TRANSLATE_NOOP("Pane", "One"), QT_TRANSLATE_NOOP("Pane", "Two")};
const char *const kHalfMarked[] = {QT_TRANSLATE_NOOP("Pane", "One"), "Two"};
const char *const kOtherContext[] = {QT_TRANSLATE_NOOP("Other", "One")};

class Pane : public QObject
{
    Q_OBJECT
public:
    QString caption(int i, const QString &context) const;
};

QString paneText(const char *text)
{
    return QCoreApplication::translate("Pane", text); // reported
}

QString Pane::caption(int i, const QString &context) const
{
    static const char *const kClassMarked[] = {QT_TR_NOOP("Three")};
    QString s = tr("a, (b)" "c \"quoted\"");
    s += tr(kMarked[i]);
    s += tr(kClassMarked[i]);
    s += tr(kHalfMarked[i]); // reported
    s += tr(kOtherContext[i]); // reported
    s += QCoreApplication::translate("Pane", kMarked[i]);
    s += QCoreApplication::translate("Other", kMarked[i]); // reported
    s += QCoreApplication::translate(qPrintable(context), "x"); // reported
    s += QCoreApplication::translate("Pane",
                                     "written over two lines");
    s += QCoreApplication::translate("Pane", "%n row(s)", nullptr, i);
    s += QCoreApplication::translate("Pane", "%n file(s)", nullptr, static_cast<int>(s.size())); // reported
    s += QObject::tr(qPrintable(context)); // reported
    painter.translate(1, 2);
    transform.translate(1, 2);
    return s + tr("%1").arg(tr(s.toUtf8().constData())); // reported
}

QString translate(const char *context, const char *sourceText) const;
