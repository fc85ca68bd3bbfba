// SPDX-License-Identifier: MIT
// Ends the application once each of the given widgets has painted once.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QTimer>

class QuitWhenPainted : public QObject {
public:
    explicit QuitWhenPainted(const QList<QObject*>& widgets) {
        for (QObject* w : widgets) {
            FWaiting.insert(w);
            w->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && FWaiting.remove(watched) && FWaiting.isEmpty())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    QSet<QObject*> FWaiting;
};
