#include "HourlyRate.h"

#include "Qt4Compat.h"

namespace
{

const int kDecimals = 2;

// An empty text or a lone separator passes, while a sign, an exponent or a second separator fails.
// Under German "12,5" counts one decimal and passes; "12,345" counts three and fails.
bool plainDecimal(const QString &text, const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    bool separatorSeen = false;
    int decimals = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isDigit()) {
            decimals += separatorSeen ? 1 : 0;
        } else if (!separatorSeen && (text.at(i) == QLatin1Char('.') || QStringView(text).mid(i).startsWith(point))) {
            separatorSeen = true;
            if (text.at(i) != QLatin1Char('.'))
                i += point.size() - 1;
        } else {
            return false;
        }
    }
    return decimals <= kDecimals;
}

} // namespace

bool HourlyRate::read(const QString &text, double *rate)
{
    return read(text, QLocale::system(), rate);
}

bool HourlyRate::read(const QString &text, const QLocale &locale, double *rate)
{
    const QString trimmed = text.trimmed();
    if (!plainDecimal(trimmed, locale))
        return false;
    bool ok = false;
    const double value = Qt4Compat::toDouble(trimmed, locale, &ok);
    // An empty text has a plain form, so the conversion can still fail here. The caller's rate is
    // left untouched whenever false is returned.
    if (!ok || value < 0.0 || value > gHighest)
        return false;
    *rate = value;
    return true;
}

QString HourlyRate::settingsText(double rate)
{
    QLocale notation = QLocale::c();
    notation.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'f' keeps exponents out, and the shortest form writes just the digits needed to read the
    // same double back.
    return notation.toString(rate, 'f', QLocale::FloatingPointShortest);
}

QString HourlyRate::shownText(const QString &stored)
{
    return shownText(stored, QLocale::system());
}

QString HourlyRate::shownText(const QString &stored, const QLocale &locale)
{
    bool readable = false;
    const double rate = Qt4Compat::toDouble(stored, locale, &readable);
    // Out of range, the number would be cut by the field's length ("9e99" as "90000").
    if (!readable || rate < 0.0 || rate > gHighest)
        return stored;
    QLocale notation = locale;
    notation.setNumberOptions(QLocale::OmitGroupSeparator);
    return notation.toString(rate, 'f', QLocale::FloatingPointShortest);
}

HourlyRateValidator::HourlyRateValidator(QObject *parent) : QValidator(parent)
{
}

QValidator::State HourlyRateValidator::validate(QString &input, int &) const
{
    // "12.345" fails both checks below and is Invalid, so the third decimal cannot be typed.
    double rate = 0.0;
    if (HourlyRate::read(input, &rate))
        return Acceptable;
    // An empty field, a separator not yet followed by digits or a number still too large can be typed on.
    return plainDecimal(input, QLocale::system()) ? Intermediate : Invalid;
}
