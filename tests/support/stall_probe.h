// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>

namespace tolvane::test {

// How long the event loop kept a timer due every `periodMs` waiting beyond its period, worst
// case: the longest the window could not answer the user.
class StallProbe {
public:
    explicit StallProbe(qint64 periodMs = 10) : periodMs_(periodMs) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { sample(); });
        clock_.start();
        timer_.start(static_cast<int>(periodMs_));
    }

    qint64 worstMs() const { return worst_; }
    void addTo(QJsonObject& fields) const { fields.insert(QStringLiteral("worstStallMs"), worst_); }

private:
    void sample() {
        const qint64 now = clock_.elapsed();
        worst_ = std::max(worst_, now - last_ - periodMs_);
        last_ = now;
    }

    qint64 periodMs_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 worst_ = 0;
};

}  // namespace tolvane::test
