#pragma once

#include "platform/local/LocalServices.h"
#include "support/BoardTest.h"

namespace solvary {

class ServicesTest : public BoardTest {
protected:
    static LocalServices& standIns() { return LocalServices::instance(); }
    static LocalMediation& mediation() { return standIns().mediation; }

    static void holdHousePopupsBack() {
        prefs().setString("lastPopUpType", "POPUP_SHARE");
        prefs().setDate("lastPopUpDt", now() + TimeSpan::days(30));
    }

    /// The values of every report of that name, oldest first.
    std::vector<Json> sent(const std::string& to, const std::string& name) {
        std::vector<Json> values;
        for (const Report& report : reports(to)) {
            if (report.name == name) values.push_back(report.values);
        }
        return values;
    }

    /// Plays on for that long, and gives the seconds at which a line with that text reached the crash log.
    std::vector<int> secondsOf(const std::string& text, int seconds) {
        std::vector<int> times;
        for (int second = 0; second < seconds; ++second) {
            forgetReports();
            wait(1);
            for (const auto& line : reportNames("crash")) {
                if (line.find(text) != std::string::npos) times.push_back(second);
            }
        }
        return times;
    }
};

}  // namespace solvary
