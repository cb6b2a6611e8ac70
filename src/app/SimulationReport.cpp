#include "app/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace vc::app {
namespace {

constexpr double kWidth = 860.0;
constexpr double kHeight = 280.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 20.0;
constexpr double kTop = 20.0;
constexpr double kBottom = 40.0;
const char* const kColors[] = {"#FF4D6D", "#7B5CFF", "#2FCB72", "#FFB020", "#38C6FF", "#8C7E9E"};

struct Series {
    std::string name;
    std::vector<std::pair<double, double>> points;  // hours, value
};

std::string Number(double value) {
    char text[32];
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e9) {
        std::snprintf(text, sizeof text, "%.1fB", value / 1e9);
    } else if (magnitude >= 1e6) {
        std::snprintf(text, sizeof text, "%.1fM", value / 1e6);
    } else if (magnitude >= 1e3) {
        std::snprintf(text, sizeof text, "%.1fK", value / 1e3);
    } else if (magnitude >= 10 || value == 0) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.2f", value);
    }
    return text;
}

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

class Chart {
public:
    Chart(double maxX, double maxY) : _maxX(std::max(maxX, 1e-9)), _maxY(std::max(maxY, 1e-9)) {}

    double X(double x) const { return kLeft + x / _maxX * (kWidth - kLeft - kRight); }
    double Y(double y) const { return kHeight - kBottom - y / _maxY * (kHeight - kTop - kBottom); }

    std::string Axes(const std::string& xLabel) const {
        std::ostringstream svg;
        svg << "<rect x='0' y='0' width='" << kWidth << "' height='" << kHeight
            << "' fill='#FFFFFF' rx='16'/>";
        for (int i = 0; i <= 4; ++i) {
            const double y = _maxY * i / 4.0;
            svg << "<line x1='" << kLeft << "' x2='" << kWidth - kRight << "' y1='" << Y(y)
                << "' y2='" << Y(y) << "' stroke='#EBDDF0'/>"
                << "<text x='" << kLeft - 8 << "' y='" << Y(y) + 4
                << "' text-anchor='end' class='tick'>" << Number(y) << "</text>";
        }
        for (int i = 0; i <= 6; ++i) {
            const double x = _maxX * i / 6.0;
            svg << "<text x='" << X(x) << "' y='" << kHeight - kBottom + 18
                << "' text-anchor='middle' class='tick'>" << Number(x) << "</text>";
        }
        svg << "<text x='" << (kWidth + kLeft) / 2 << "' y='" << kHeight - 6
            << "' text-anchor='middle' class='axis'>" << Escape(xLabel) << "</text>";
        return svg.str();
    }

    std::string Line(const Series& series, const char* color) const {
        std::ostringstream svg;
        svg << "<polyline fill='none' stroke='" << color << "' stroke-width='2.5' points='";
        for (const auto& [x, y] : series.points) {
            svg << X(x) << ',' << Y(y) << ' ';
        }
        svg << "'/>";
        return svg.str();
    }

private:
    double _maxX;
    double _maxY;
};

std::string LineChart(const std::string& title, const std::vector<Series>& series, double hours) {
    double maxY = 0.0;
    for (const Series& s : series) {
        for (const auto& point : s.points) {
            maxY = std::max(maxY, point.second);
        }
    }
    Chart chart(hours, maxY * 1.05);
    std::ostringstream html;
    html << "<h2>" << Escape(title) << "</h2><svg viewBox='0 0 " << kWidth << ' ' << kHeight
         << "' width='" << kWidth << "'>" << chart.Axes("game time (hours)");
    for (std::size_t i = 0; i < series.size(); ++i) {
        html << chart.Line(series[i], kColors[i % std::size(kColors)]);
    }
    html << "</svg><p class='legend'>";
    for (std::size_t i = 0; i < series.size(); ++i) {
        html << "<span style='color:" << kColors[i % std::size(kColors)] << "'>&#9632;</span> "
             << Escape(series[i].name) << " &nbsp; ";
    }
    html << "</p>";
    return html.str();
}

std::string RoomsChart(const SimulationResult& result, double hours) {
    std::vector<std::pair<double, std::string>> rooms;
    for (const auto& [room, at] : result.roomOpenedAt) {
        rooms.emplace_back(at / 3600.0, room);
    }
    std::sort(rooms.begin(), rooms.end());
    const double rowHeight = 34.0;
    const double height = kTop + kBottom + rowHeight * std::max<std::size_t>(rooms.size(), 1);
    Chart chart(hours, 1.0);
    std::ostringstream html;
    html << "<h2>When each room opened</h2><svg viewBox='0 0 " << kWidth << ' ' << height
         << "' width='" << kWidth << "'><rect x='0' y='0' width='" << kWidth << "' height='"
         << height << "' fill='#FFFFFF' rx='16'/>";
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const double y = kTop + rowHeight * (static_cast<double>(i) + 0.5);
        const double x = chart.X(rooms[i].first);
        html << "<line x1='" << kLeft << "' x2='" << x << "' y1='" << y << "' y2='" << y
             << "' stroke='#EBDDF0' stroke-width='6' stroke-linecap='round'/>"
             << "<circle cx='" << x << "' cy='" << y << "' r='8' fill='"
             << kColors[i % std::size(kColors)] << "'/>"
             << "<text x='" << x + 14 << "' y='" << y + 5 << "' class='label'>"
             << Escape(rooms[i].second) << " &#183; "
             << SimulationReport::Duration(rooms[i].first * 3600.0) << "</text>";
    }
    html << "<text x='" << (kWidth + kLeft) / 2 << "' y='" << height - 8
         << "' text-anchor='middle' class='axis'>game time (0 to " << Number(hours)
         << " hours)</text></svg>";
    return html.str();
}

std::string PurchasesChart(const SimulationResult& result) {
    std::ostringstream html;
    html << "<h2>Time between purchases</h2>";
    if (result.purchasesAt.size() < 2) {
        html << "<p class='note'>"
             << (result.purchasesAt.empty() ? "No purchases in this run."
                                            : "Only one purchase in this run.")
             << "</p>";
        return html.str();
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < result.purchasesAt.size(); ++i) {
        gaps.push_back((result.purchasesAt[i] - result.purchasesAt[i - 1]) / 60.0);
    }
    const double maxGap = *std::max_element(gaps.begin(), gaps.end());
    Chart chart(static_cast<double>(gaps.size()), maxGap * 1.05);
    const double barWidth = (kWidth - kLeft - kRight) / static_cast<double>(gaps.size());
    html << "<svg viewBox='0 0 " << kWidth << ' ' << kHeight << "' width='" << kWidth << "'>"
         << chart.Axes("purchase number (minutes since the one before)");
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const double x = chart.X(static_cast<double>(i));
        html << "<rect x='" << x + barWidth * 0.1 << "' y='" << chart.Y(gaps[i]) << "' width='"
             << std::max(barWidth * 0.8, 1.0) << "' height='" << chart.Y(0) - chart.Y(gaps[i])
             << "' fill='#7B5CFF' rx='3'/>";
    }
    html << "</svg>";
    return html.str();
}

}  // namespace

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
    std::set<std::string> rooms;
    for (const SimulationSample& s : result.samples) {
        for (const auto& [room, level] : s.roomLevels) {
            rooms.insert(room);
        }
    }
    std::ostringstream csv;
    csv.precision(10);
    csv << "game_seconds,soft,hard,subscribers,income_per_tick,rooms_open,videos";
    for (const std::string& room : rooms) {
        csv << ",level_" << room;
    }
    csv << '\n';
    for (const SimulationSample& s : result.samples) {
        csv << s.gameSeconds << ',' << s.soft << ',' << s.hard << ',' << s.subscribers << ','
            << s.incomePerTick << ',' << s.roomsOpen << ',' << s.videos;
        for (const std::string& room : rooms) {
            auto it = s.roomLevels.find(room);
            csv << ',';
            if (it != s.roomLevels.end()) {
                csv << it->second;
            }
        }
        csv << '\n';
    }
    return csv.str();
}

std::string SimulationReport::Html(const SimulationOptions& options,
                                   const SimulationResult& result) {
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
    const SimulationSample last =
        result.samples.empty() ? SimulationSample{} : result.samples.back();
    std::ostringstream html;
    html << "<!DOCTYPE html><html><head><meta charset='utf-8'><title>Viewcount simulation: "
         << StrategyName(options.strategy) << "</title><style>"
         << "body{font-family:'Noto Sans',sans-serif;background:#FFF5EC;color:#35264A;"
            "max-width:900px;margin:24px auto;padding:0 16px}"
         << "h1{margin-bottom:4px}h2{margin:28px 0 8px;font-size:20px}"
         << ".tick{font-size:12px;fill:#8C7E9E}.axis{font-size:13px;fill:#8C7E9E}"
         << ".label{font-size:14px;fill:#35264A}.legend,.note{color:#8C7E9E}"
         << "table{border-collapse:collapse}td{padding:2px 14px 2px 0}"
         << "</style></head><body>"
         << "<h1>Simulation: " << StrategyName(options.strategy) << ", " << Number(options.hours)
         << " h</h1>"
         << "<table><tr><td>videos recorded</td><td><b>" << last.videos << "</b></td></tr>"
         << "<tr><td>soft currency at the end</td><td><b>" << Number(last.soft) << "</b></td></tr>"
         << "<tr><td>subscribers</td><td><b>" << Number(last.subscribers) << "</b></td></tr>"
         << "<tr><td>income per tick</td><td><b>" << Number(last.incomePerTick)
         << "</b></td></tr><tr><td>rooms open</td><td><b>" << last.roomsOpen
         << "</b></td></tr><tr><td>purchases</td><td><b>" << result.purchasesAt.size()
         << "</b></td></tr><tr><td>simulated in</td><td><b>" << Number(result.wallSeconds)
         << " s</b> (" << Number(result.gameSeconds / std::max(result.wallSeconds, 1e-9))
         << "&#215; real time)</td></tr></table>";
    if (options.strategy == SimulationStrategy::Greedy && !result.purchasesListed) {
        html << "<p class='note'>The game's state listed nothing to buy, so the greedy player "
                "only recorded videos.</p>";
    }
    html << LineChart("Income per tick", {income}, hours)
         << LineChart("Balances", {soft, subscribers, hard}, hours) << RoomsChart(result, hours)
         << PurchasesChart(result) << "</body></html>\n";
    return html.str();
}

bool SimulationReport::Write(const std::string& dir, const SimulationOptions& options,
                             const SimulationResult& result, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::pair<const char*, std::string> files[] = {
        {"timeline.csv", Csv(result)},
        {"report.html", Html(options, result)},
    };
    for (const auto& [name, text] : files) {
        const auto path = std::filesystem::path(dir) / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace vc::app
