/*
 * Shows a modal message box captioned "Frndal", or, while nahrada is set, hands it the text and
 * kind and shows nothing.
 */
#include "ui/zpravy.h"

#include <QMessageBox>

namespace zpravy {

std::function<void(const QString&, Druh)> nahrada;

void ukaz(const QString& text, Druh druh, QWidget* rodic)
{
    if (nahrada) {
        nahrada(text, druh);
        return;
    }
    // Zprava gets no icon.
    const QMessageBox::Icon ikona = druh == Druh::Varovani ? QMessageBox::Warning
                                  : druh == Druh::Chyba    ? QMessageBox::Critical
                                                           : QMessageBox::NoIcon;
    QMessageBox box(ikona, QStringLiteral("Frndal"), text, QMessageBox::Ok, rodic);
    box.exec();
}

}  // namespace zpravy
