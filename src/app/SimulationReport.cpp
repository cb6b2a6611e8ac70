/*
 * Turns a finished simulation into two CSV tables and one HTML page with its charts drawn as
 * inline SVG. Html reshapes the samples into series measured in hours, and the chart functions
 * pass these to Chart, which maps values to pixels and writes axes, room markers, lines or dots.
 * Write builds the three texts in memory before it opens a file. Nothing is kept between calls:
 * the output depends on the options and result passed in.
 */
#include "app/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

namespace vc::app {
namespace {

// Sizes are in SVG units. The margins leave a plot area 860 - 70 - 20 = 770 wide and, at the
// default height, 280 - 20 - 40 = 220 high; the left and bottom margins hold the tick labels and
// axis titles.
constexpr double kWidth = 860.0;
constexpr double kHeight = 280.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 20.0;
constexpr double kTop = 20.0;
constexpr double kBottom = 40.0;
// Picked by index modulo the list's size, so a seventh entry takes the first colour again.
const char* const kColors[] = {"#FF4D6D", "#7B5CFF", "#2FCB72", "#FFB020", "#38C6FF", "#8C7E9E"};

// Points must be in time order, because Line joins them in the order they are stored.
struct Series {
    std::string name;
    std::vector<std::pair<double, double>> points;  // hours, value
};

// Shortens an amount for labels: 1500 becomes "1.5K", 12 becomes "12" and 0.5 becomes "0.50". The
// unit is chosen from the absolute value, so negative amounts are scaled the same way.
std::string Number(double value) {
    char text[32];
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e9) {
        std::snprintf(text, sizeof text, "%.1fB", value / 1e9);
    } else if (magnitude >= 1e6) {
        std::snprintf(text, sizeof text, "%.1fM", value / 1e6);
    } else if (magnitude >= 1e3) {
        // Zero is let in here so that it reads "0" and not "0.00".
        std::snprintf(text, sizeof text, "%.1fK", value / 1e3);
    } else if (magnitude >= 10 || value == 0) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.2f", value);
    }
    return text;
}

// Works on one character at a time, so the ampersand of an entity it has just written is not
// escaped again. Quotes pass through unchanged: the result belongs between tags, not inside an
// attribute.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Room openings drawn across a time chart: where the economy's steps are.
using Markers = std::vector<std::pair<double, std::string>>;  // hours, room

// Converts data coordinates to SVG positions for a single chart. The horizontal axis starts at
// zero, and its end is kept at 1e-9 or more so that a run of no length does not divide by zero in
// X.
class Chart {
public:
    // A logarithmic chart spans whole powers of ten around its positive values.
    Chart(double maxX, double minY, double maxY, bool log, double height = kHeight)
        : _maxX(std::max(maxX, 1e-9)), _log(log), _height(height) {
        if (_log) {
            // The bounds become exponents: values from 3 to 2500 give 0 and 4, an axis from 1 to
            // 10000. The floor of 1e-3 keeps zero out of the logarithm, and the added 1.0
            // guarantees one full decade, without which Y could divide by zero.
            _minY = std::floor(std::log10(std::max(minY, 1e-3)));
            _maxY = std::max(std::ceil(std::log10(std::max(maxY, 1e-3))), _minY + 1.0);
        } else {
            _minY = 0.0;
            // The floor keeps NiceCeiling's argument positive when the values are all zero.
            _maxY = NiceCeiling(std::max(maxY, 1e-9));
        }
    }

    // Hour zero lands on 70 and the last hour on 840.
    double X(double x) const { return kLeft + x / _maxX * (kWidth - kLeft - kRight); }
    // SVG's y grows downward, so the value's share of the range is subtracted from the bottom
    // edge. On a log axis from 1 to 10000 at default height, 100 has exponent 2 and lands on 240 -
    // 2/4 * 220 = 130. Values below the lowest decade, zero included, are lifted onto the bottom
    // line.
    double Y(double y) const {
        const double v = _log ? std::log10(std::max(y, std::pow(10.0, _minY))) : y;
        return _height - kBottom - (v - _minY) / (_maxY - _minY) * (_height - kTop - kBottom);
    }
    double Bottom() const { return _height - kBottom; }

    // SVG paints in document order and this begins with an opaque background, so it must be
    // written before markers, lines and dots.
    std::string Axes(const std::string& xLabel, const std::string& yLabel) const {
        std::ostringstream svg;
        svg << "<rect x='0' y='0' width='" << kWidth << "' height='" << _height
            << "' fill='#FFFFFF' rx='16'/>";
        // A log chart gets one grid line per power of ten, a linear one four equal bands.
        const int rows = _log ? static_cast<int>(_maxY - _minY) : 4;
        for (int i = 0; i <= rows; ++i) {
            // Y expects a plain value, so on a log chart the exponent is raised back to one first.
            const double y = _log ? std::pow(10.0, _minY + i) : _maxY * i / rows;
            svg << "<line x1='" << kLeft << "' x2='" << kWidth - kRight << "' y1='" << Y(y)
                << "' y2='" << Y(y) << "' stroke='#EBDDF0'/>"
                << "<text x='" << kLeft - 8 << "' y='" << Y(y) + 4
                << "' text-anchor='end' class='tick'>" << Number(y) << "</text>";
        }
        // Round steps on the time axis, at most eight of them.
        double step = std::pow(10.0, std::floor(std::log10(_maxX)) - 1.0);
        // The starting step is a tenth of the range's leading power of ten, and the first factor
        // leaving no more than eight intervals wins. For 24 hours the step starts at 1; factors 1,
        // 2 and 2.5 give 24, 12 and 9.6 intervals, so 5 is taken and the ticks fall on 0, 5, 10,
        // 15 and 20.
        for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0}) {
            if (_maxX / (step * factor) <= 8.0) {
                step *= factor;
                break;
            }
        }
        // The small tolerance keeps the last tick when repeated addition lands slightly past the
        // end.
        for (double x = 0.0; x <= _maxX * 1.0001; x += step) {
            svg << "<text x='" << X(x) << "' y='" << Bottom() + 18
                << "' text-anchor='middle' class='tick'>" << Number(x) << "</text>";
        }
        svg << "<text x='" << (kWidth + kLeft) / 2 << "' y='" << _height - 6
            << "' text-anchor='middle' class='axis'>" << Escape(xLabel) << "</text>"
            << "<text x='14' y='" << (_height - kBottom + kTop) / 2
            << "' text-anchor='middle' class='axis' transform='rotate(-90 14 "
            << (_height - kBottom + kTop) / 2 << ")'>" << Escape(yLabel) << "</text>";
        return svg.str();
    }

    std::string RoomMarkers(const Markers& rooms) const {
        std::ostringstream svg;
        for (const auto& [hours, room] : rooms) {
            // Rooms open from the start are skipped, as their line would lie on the chart's left
            // edge.
            if (hours <= 0.0) {
                continue;
            }
            // Past x = 740 the label moves to the left of its line and is anchored at its end, so
            // the name does not run off the right edge.
            svg << "<line x1='" << X(hours) << "' x2='" << X(hours) << "' y1='" << kTop << "' y2='"
                << Bottom() << "' stroke='#B9A8C9' stroke-dasharray='5 4'/>"
                << "<text x='" << (X(hours) > kWidth - 120 ? X(hours) - 4 : X(hours) + 4) << "' y='"
                << kTop + 12 << "' class='marker'"
                << (X(hours) > kWidth - 120 ? " text-anchor='end'" : "") << ">" << Escape(room)
                << "</text>";
        }
        return svg.str();
    }

    std::string Line(const Series& series, const char* color) const {
        std::ostringstream svg;
        svg << "<polyline fill='none' stroke='" << color
            << "' stroke-width='2.5' stroke-linejoin='round' points='";
        for (const auto& [x, y] : series.points) {
            svg << X(x) << ',' << Y(y) << ' ';
        }
        svg << "'/>";
        return svg.str();
    }

    // Leaves the points unjoined, for separate events rather than a running amount; the partial
    // opacity makes overlapping dots look darker.
    std::string Dots(const Series& series, const char* color) const {
        std::ostringstream svg;
        for (const auto& [x, y] : series.points) {
            svg << "<circle cx='" << X(x) << "' cy='" << Y(y) << "' r='2.5' fill='" << color
                << "' fill-opacity='0.7'/>";
        }
        return svg.str();
    }

private:
    // 1, 2 or 5 times a power of ten, at or above the value.
    static double NiceCeiling(double value) {
        // The value must be positive for the logarithm. For 340 the power is 100; 100 and 200 are
        // too small, so the result is 500.
        const double power = std::pow(10.0, std::floor(std::log10(value)));
        for (double step : {1.0, 2.0, 5.0, 10.0}) {
            if (value <= step * power) {
                return step * power;
            }
        }
        // Covers rounding in the logarithm or power that leaves the value just above the last
        // step.
        return 10.0 * power;
    }

    double _maxX;
    // Both bounds are exponents of ten on a log chart and plain values on a linear one; code that
    // uses them has to check _log.
    double _minY = 0.0;
    double _maxY = 1.0;
    bool _log;
    double _height;
};

// The source map is ordered by name, so the list is sorted again by time. Rooms opened at the same
// moment stay alphabetical, since pairs compare their second part on a tie.
Markers RoomMarkersOf(const SimulationResult& result) {
    Markers rooms;
    for (const auto& [room, at] : result.roomOpenedAt) {
        rooms.emplace_back(at / 3600.0, room);
    }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// Colours follow the same index rule as the lines in LineChart, so both must receive the series in
// the same order.
std::string Legend(const std::vector<Series>& series) {
    std::ostringstream html;
    html << "<p class='legend'>";
    for (std::size_t i = 0; i < series.size(); ++i) {
        html << "<span style='color:" << kColors[i % std::size(kColors)] << "'>&#9632;</span> "
             << Escape(series[i].name) << " &nbsp; ";
    }
    html << "</p>";
    return html.str();
}

// Amounts that grow by powers of ten read best on a logarithmic scale.
std::string LineChart(const std::string& title, const std::string& yLabel,
                      const std::vector<Series>& series, double hours, const Markers& rooms,
                      bool log) {
    // The largest double stands for "no positive value yet". Zero and negative values are left out
    // of the minimum, since a log axis has no place for them.
    double minY = std::numeric_limits<double>::max();
    double maxY = 0.0;
    for (const Series& s : series) {
        for (const auto& point : s.points) {
            maxY = std::max(maxY, point.second);
            if (point.second > 0.0) {
                minY = std::min(minY, point.second);
            }
        }
    }
    // With no positive value at all the minimum becomes 1, and a log chart then spans 1 to 10 with
    // the line along its bottom.
    const Chart chart(hours, minY == std::numeric_limits<double>::max() ? 1.0 : minY, maxY, log);
    std::ostringstream html;
    html << "<h2>" << Escape(title) << "</h2><svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 "
         << kWidth << ' ' << kHeight << "' width='" << kWidth << "' height='" << kHeight << "'>"
         << chart.Axes("game time (hours)", yLabel) << chart.RoomMarkers(rooms);
    // Drawn after the axes and markers so the data lies on top of them.
    for (std::size_t i = 0; i < series.size(); ++i) {
        html << chart.Line(series[i], kColors[i % std::size(kColors)]);
    }
    html << "</svg>" << Legend(series);
    return html.str();
}

// Draws one row per room, in order of opening, with a bar from the left edge to the moment it
// opened. Chart serves only as the horizontal scale here, so its vertical range of 0 to 1 has no
// meaning.
std::string RoomsChart(const SimulationResult& result, double hours) {
    const Markers rooms = RoomMarkersOf(result);
    const double rowHeight = 34.0;
    // The height grows with the list: three rooms give 20 + 40 + 3 * 34 = 162. At least one row is
    // reserved so an empty list still yields a drawable chart.
    const double height = kTop + kBottom + rowHeight * std::max<std::size_t>(rooms.size(), 1);
    const Chart chart(hours, 0.0, 1.0, false, height);
    std::ostringstream html;
    // The background is written here because this chart does not call Axes, which would otherwise
    // supply it.
    html << "<h2>When each room opened</h2><svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 "
         << kWidth << ' ' << height << "' width='" << kWidth << "' height='" << height
         << "'><rect x='0' y='0' width='" << kWidth << "' height='" << height
         << "' fill='#FFFFFF' rx='16'/>";
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // The half centres each dot in its row: the first sits at 20 + 17 = 37, the second at 71.
        const double y = kTop + rowHeight * (static_cast<double>(i) + 0.5);
        const double x = chart.X(rooms[i].first);
        // Labels of the late rooms go left of their dot, so they stay inside the chart.
        const bool left = x > kWidth * 0.7;
        // Markers hold hours while Duration takes seconds, hence the multiplication back; a room
        // at hour zero gets words instead of a time.
        html << "<line x1='" << kLeft << "' x2='" << x << "' y1='" << y << "' y2='" << y
             << "' stroke='#EBDDF0' stroke-width='6' stroke-linecap='round'/>"
             << "<circle cx='" << x << "' cy='" << y << "' r='8' fill='"
             << kColors[i % std::size(kColors)] << "'/>"
             << "<text x='" << (left ? x - 14 : x + 14) << "' y='" << y + 5 << "' class='label'"
             << (left ? " text-anchor='end'" : "") << ">" << Escape(rooms[i].second) << " &#183; "
             << (rooms[i].first <= 0.0 ? std::string("from the start")
                                       : SimulationReport::Duration(rooms[i].first * 3600.0))
             << "</text>";
    }
    html << "<text x='" << (kWidth + kLeft) / 2 << "' y='" << height - 8
         << "' text-anchor='middle' class='axis'>game time (0 to " << Number(hours)
         << " hours)</text></svg>";
    return html.str();
}

std::string PurchasesChart(const SimulationResult& result, double hours) {
    std::ostringstream html;
    html << "<h2>Time between purchases</h2>";
    // A gap needs two purchases, so shorter lists get a sentence instead of a chart.
    if (result.purchases.size() < 2) {
        html << "<p class='note'>"
             << (result.purchases.empty() ? "No purchases in this run."
                                          : "Only one purchase in this run.")
             << "</p>";
        return html.str();
    }
    // Each purchase at its moment, as high as the wait since the one before.
    Series gaps{"minutes since the purchase before", {}};
    // Begins at the second purchase, the first having none before it. Purchases at 600 s and 690 s
    // give one dot at about 0.19 hours with a height of 1.5 minutes.
    for (std::size_t i = 1; i < result.purchases.size(); ++i) {
        const double at = result.purchases[i].gameSeconds;
        // Purchases made in the same frame are zero minutes apart, which a log axis cannot show,
        // so gaps are raised to at least 0.01.
        gaps.points.emplace_back(at / 3600.0,
                                 std::max((at - result.purchases[i - 1].gameSeconds) / 60.0, 0.01));
    }
    double maxGap = 0.0;
    for (const auto& point : gaps.points) {
        maxGap = std::max(maxGap, point.second);
    }
    // The lower bound equals the smallest gap allowed above, which puts those dots on the bottom
    // grid line.
    const Chart chart(hours, 0.01, maxGap, true);
    html << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << kWidth << ' ' << kHeight
         << "' width='" << kWidth << "' height='" << kHeight << "'>"
         << chart.Axes("game time (hours)", "minutes since the one before")
         << chart.RoomMarkers(RoomMarkersOf(result)) << chart.Dots(gaps, "#7B5CFF") << "</svg>"
         << "<p class='legend'>One dot per purchase; several bought at once sit at the bottom.</p>";
    return html.str();
}

}  // namespace

// Rounds to whole seconds before choosing the unit, so 59.6 reads "1 min 00 s" rather than "60 s".
// From an hour up the seconds are dropped: 7384 reads "2 h 03 min".
std::string SimulationReport::Duration(double seconds) {
    const auto total = std::llround(seconds);
    char text[48];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%lld h %02lld min", total / 3600, total % 3600 / 60);
    } else if (total >= 60) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", total / 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld s", total);
    }
    return text;
}

std::string SimulationReport::Csv(const SimulationResult& result) {
    // Rooms open during the run, so early samples know fewer of them. The union is gathered first
    // to give every row the same columns, and the set keeps those in name order.
    std::set<std::string> rooms;
    for (const SimulationSample& s : result.samples) {
        for (const auto& [room, level] : s.roomLevels) {
            rooms.insert(room);
        }
    }
    std::ostringstream csv;
    // The stream's default of six digits would write 1234567 as 1.23457e+06.
    csv.precision(10);
    csv << "game_seconds,soft,hard,subscribers,income_per_tick,rooms_open,videos,purchases";
    for (const std::string& room : rooms) {
        csv << ",level_" << room;
    }
    csv << '\n';
    for (const SimulationSample& s : result.samples) {
        csv << s.gameSeconds << ',' << s.soft << ',' << s.hard << ',' << s.subscribers << ','
            << s.incomePerTick << ',' << s.roomsOpen << ',' << s.videos << ',' << s.purchases;
        for (const std::string& room : rooms) {
            auto it = s.roomLevels.find(room);
            csv << ',';
            // A room not yet open leaves an empty cell, which stays distinct from a level of zero.
            if (it != s.roomLevels.end()) {
                csv << it->second;
            }
        }
        csv << '\n';
    }
    return csv.str();
}

// Keeps the order in which purchases were made. Fields are written without quotes, which relies on
// names holding no commas or line breaks.
std::string SimulationReport::PurchasesCsv(const SimulationResult& result) {
    std::ostringstream csv;
    csv.precision(10);
    csv << "game_seconds,room,item,kind,price\n";
    for (const SimulatedPurchase& p : result.purchases) {
        csv << p.gameSeconds << ',' << p.room << ',' << p.item << ',' << p.kind << ',' << p.price
            << '\n';
    }
    return csv.str();
}

namespace {

// Only the name is escaped. The value goes in as ready HTML, and Html depends on that to place
// tags inside one.
std::string Row(const std::string& name, const std::string& value) {
    return "<tr><td>" + Escape(name) + "</td><td><b>" + value + "</b></td></tr>";
}

// Negative means the moment never came, the value that completedAt and tutorialDoneAt start with.
std::string Moment(double seconds) {
    return seconds < 0.0 ? std::string("not reached") : SimulationReport::Duration(seconds);
}

}  // namespace

std::string SimulationReport::Html(const SimulationOptions& options,
                                   const SimulationResult& result) {
    // The charts span the time actually played, not the hours asked for, so a run that stopped
    // early still fills their width.
    const double hours = result.gameSeconds / 3600.0;
    Series income{"income per tick", {}};
    Series soft{"soft currency", {}};
    Series subscribers{"subscribers", {}};
    Series hard{"hard currency", {}};
    for (const SimulationSample& s : result.samples) {
        const double h = s.gameSeconds / 3600.0;
        income.points.emplace_back(h, s.incomePerTick);
        soft.points.emplace_back(h, s.soft);
        subscribers.points.emplace_back(h, s.subscribers);
        hard.points.emplace_back(h, s.hard);
    }
    // Calling back() on an empty list is undefined, so a result without samples falls back to a
    // row of zeros.
    const SimulationSample last =
        result.samples.empty() ? SimulationSample{} : result.samples.back();
    const Markers rooms = RoomMarkersOf(result);
    std::ostringstream html;
    html << "<!DOCTYPE html><html><head><meta charset='utf-8'><title>Viewcount simulation: "
         << StrategyName(options.strategy) << "</title><style>"
         << "body{font-family:'Noto Sans',sans-serif;background:#FFF5EC;color:#35264A;"
            "max-width:900px;margin:24px auto;padding:0 16px}"
         << "h1{margin-bottom:4px}h2{margin:28px 0 8px;font-size:20px}"
         << ".tick{font-size:12px;fill:#8C7E9E}.axis{font-size:13px;fill:#8C7E9E}"
         << ".marker{font-size:11px;fill:#8C7E9E}"
         << ".label{font-size:14px;fill:#35264A}.legend,.note{color:#8C7E9E}"
         << "table{border-collapse:collapse}td{padding:2px 14px 2px 0}"
         << "</style></head><body>"
         << "<h1>Simulation: " << StrategyName(options.strategy) << ", "
         << Duration(result.gameSeconds) << " of play</h1><table>"
         << Row("videos recorded", std::to_string(last.videos))
         << Row("purchases", std::to_string(result.purchases.size()))
         << Row("goals collected", std::to_string(result.goalsCollected))
         << Row("channel awards taken", std::to_string(result.awardsTaken))
         << Row("soft currency at the end", Number(last.soft))
         << Row("subscribers", Number(last.subscribers))
         << Row("income per tick", Number(last.incomePerTick))
         << Row("rooms open", std::to_string(last.roomsOpen));
    for (const auto& [at, room] : rooms) {
        // Rooms present from the start have no waiting time to list.
        if (at > 0.0) {
            html << Row(room + " opened after", Duration(at * 3600.0));
        }
    }
    // The forced-step count appears only when it is above zero. In the "simulated in" row the
    // value closes Row's bold tag after the seconds and reopens it at the end, so the tags still
    // balance: 3600 game seconds in 12 s reads "12 s (300× real time)". The 1e-9 floor avoids a
    // division by zero.
    html << Row("first-run tutorial done after",
                Moment(result.tutorialDoneAt) +
                    (result.tutorialStepsForced > 0
                         ? " (" + std::to_string(result.tutorialStepsForced) +
                               " steps pressed for the player)"
                         : std::string()))
         << Row("every room and topic open after", Moment(result.completedAt))
         << Row("simulated in",
                Number(result.wallSeconds) + " s</b> (" +
                    Number(result.gameSeconds / std::max(result.wallSeconds, 1e-9)) +
                    "&#215; real time)<b>")
         << "</table>";
    // Hard currency is drawn on a linear axis from zero; the other amounts use log axes, and soft
    // currency and subscribers share one.
    html << LineChart("Income per tick", "soft currency per tick (log)", {income}, hours, rooms,
                      true)
         << LineChart("Soft currency and subscribers", "amount (log)", {soft, subscribers}, hours,
                      rooms, true)
         << LineChart("Hard currency", "gems", {hard}, hours, rooms, false)
         << RoomsChart(result, hours) << PurchasesChart(result, hours) << "</body></html>\n";
    return html.str();
}

// Stops at the first file that fails and names its path in error; files written before it stay on
// disk. On success error is left untouched.
bool SimulationReport::Write(const std::string& dir, const SimulationOptions& options,
                             const SimulationResult& result, std::string& error) {
    std::error_code ec;
    // With ec a filesystem failure does not throw. The code is not examined, because a folder that
    // could not be made shows up when the first file fails to open.
    std::filesystem::create_directories(dir, ec);
    const std::pair<const char*, std::string> files[] = {
        {"timeline.csv", Csv(result)},
        {"purchases.csv", PurchasesCsv(result)},
        {"report.html", Html(options, result)},
    };
    for (const auto& [name, text] : files) {
        const auto path = std::filesystem::path(dir) / name;
        // Binary mode keeps line ends as written on every platform, and trunc replaces an earlier
        // report of the same name.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // A failed open makes the insertion fail too. The flush matters because buffered text may
        // meet a full disk only when it is pushed out.
        if (!(out << text) || !out.flush()) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace vc::app
