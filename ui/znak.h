#pragma once
// The makers' emblem of the about window, a JPEG picture decoded with libjpeg.

#include <QByteArray>
#include <QImage>

// Decodes JPEG data; damaged or unreadable data gives a null image.
QImage dekodujJpeg(const QByteArray& data);

// The emblem compiled into the program (":/znak.jpg"), 35 x 64 pixels.
QImage znak();
