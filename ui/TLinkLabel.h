#pragma once
// The link label of the help window.

#include <QLabel>
#include <QString>

// "mailto:" + address + "?Subject=" + subject + "&Body=" + body.
QString odkazPosty(const QString& adresa, const QString& predmet, const QString& text);
// "http://" + address.
QString odkazWebu(const QString& adresa);

// A label that opens a mail or web link when the left mouse button is
// pressed over it. The properties carry the same names as the window
// designer's, so the layout file sets them.
class TLinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TLinkType LinkType MEMBER LinkType)
    Q_PROPERTY(QString HyperLink MEMBER HyperLink)
    Q_PROPERTY(QString MailSubject MEMBER MailSubject)
    Q_PROPERTY(QString MailText MEMBER MailText)
public:
    enum TLinkType { ltmailto, lthttp };
    Q_ENUM(TLinkType)

    explicit TLinkLabel(QWidget* parent = nullptr);

    TLinkType LinkType = ltmailto;
    QString HyperLink;
    QString MailSubject;
    QString MailText;

    // The link as handed to the system: nothing in it is encoded.
    QString odkaz() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
