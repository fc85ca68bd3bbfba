// Ends the application once each of the given widgets has painted once.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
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
        if (event->type() == QEvent::Paint && FWaiting.remove(watched) && FWaiting.isEmpty()) {
            if (qEnvironmentVariableIsSet("LUMENO_SMAPS")) {
                QFile in("/proc/self/smaps"), out(qEnvironmentVariable("LUMENO_SMAPS"));
                if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) out.write(in.readAll());
            }
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QSet<QObject*> FWaiting;
};
