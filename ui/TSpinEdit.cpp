#include "ui/TSpinEdit.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Digits with a sign in front, the one form of a whole number.
const QRegularExpression CISLO(QStringLiteral("^[+-]?([0-9]+)$"));

}  // namespace

int TSpinEdit::hodnota(const QString& text, int min, int max)
{
    const QRegularExpressionMatch m = CISLO.match(text);
    if (!m.hasMatch())
        return min;
    const bool zaporne = text.startsWith(u'-');
    // A number too long for an int still lies beyond one of the limits.
    QString cislice = m.captured(1);
    while (cislice.size() > 1 && cislice.startsWith(u'0'))
        cislice.remove(0, 1);
    if (cislice.size() > 9)
        return zaporne ? min : max;
    const int n = cislice.toInt();
    return std::clamp(zaporne ? -n : n, min, max);
}

// Any text of digits and signs may stand in the field while it is typed, so
// that no keystroke is refused for leaving the range; other characters are.
QValidator::State TSpinEdit::validate(QString& text, int&) const
{
    for (const QChar c : text)
        if ((c < u'0' || c > u'9') && c != u'+' && c != u'-')
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

int TSpinEdit::valueFromText(const QString& text) const
{
    return hodnota(text, minimum(), maximum());
}
