#include "ui/TLinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "ui/vzhled.h"

QString odkazPosty(const QString& adresa, const QString& predmet, const QString& text)
{
    return QStringLiteral("mailto:") + adresa + QStringLiteral("?Subject=") + predmet + QStringLiteral("&Body=") + text;
}

QString odkazWebu(const QString& adresa)
{
    return QStringLiteral("http://") + adresa;
}

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    QFont f = okna::pismo();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QString TLinkLabel::odkaz() const
{
    return LinkType == ltmailto ? odkazPosty(HyperLink, MailSubject, MailText) : odkazWebu(HyperLink);
}

void TLinkLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(e);
        return;
    }
    // Tolerant parsing keeps the link as written (the space in the subject
    // becomes %20 only on the way out). A link no program handles is not reported.
    QDesktopServices::openUrl(QUrl(odkaz(), QUrl::TolerantMode));
}
