// SPDX-License-Identifier: MIT
// Stands in for the desktop's URL opener: registered as the handler of a
// scheme, it collects every address the program asks to open.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(QStringList schemes = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file")})
        : FSchemes(std::move(schemes)) {
        for (const QString& s : FSchemes) QDesktopServices::setUrlHandler(s, this, "open");
    }
    ~UrlCatcher() override {
        for (const QString& s : FSchemes) QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList FSchemes;
};
