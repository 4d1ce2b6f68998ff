#pragma once
// A whole-number field with up and down arrows. The text is taken as typed,
// beyond the limits too; leaving the field, Enter, or reading its value
// brings the number to the nearer limit, and a text that is no whole number
// counts as the lower limit. The arrows and the Up and Down keys step within
// the limits.

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    // The value `text` stands for in a field limited to min .. max.
    static int hodnota(const QString& text, int min, int max);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
};
