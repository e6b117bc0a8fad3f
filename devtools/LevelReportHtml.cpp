/*
 * Turns the gathered runs into one HTML page held in a string. LevelReportHtml writes the head and
 * styles, puts DifficultyCurve first and then adds a section per level with its figures, Thumbnail
 * and CountChart. Each drawing function maps its data to pixels with small lambdas and returns a
 * complete svg element. Shapes are written from back to front, because SVG paints later elements
 * over earlier ones. Colours come from the class names, so a renamed class must also be changed in
 * the style text.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "devtools/LevelReport.h"

namespace devtools {
namespace {

// One decimal is enough for pixel positions and keeps the many points short.
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Picks the value at the nearest rank, without interpolating. With 10 values, share 0.1 gives
// index 1, 0.9 gives 8, and 0.5 gives 4.5, which rounds up to 5. For 0.5 this is the same element
// that Median in LevelReport.cpp picks, so the page and the JSON lines agree.
int Percentile(std::vector<int> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto i = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[i];
}

// Works character by character, so the & of an inserted entity is not escaped again. Quotes pass
// through, which suits text between tags but not attribute values.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  return out;
}

// The crowd count along the track: the median over the seeds as a line, the 10th to 90th
// percentile as a band, the gates as labelled lines and the hazards as red marks.
std::string CountChart(const LevelRuns& runs) {
  constexpr double W = 640, H = 240, Left = 44, Right = 12, Top = 26, Bottom = 30;
  std::vector<int> low(CountBins), mid(CountBins), high(CountBins);
  // Starting at 1 keeps the division in y valid when all counts are 0. The scale follows the 90th
  // percentile, so a few unusually large crowds do not flatten the rest.
  int top = 1;
  for (int b = 0; b < CountBins; ++b) {
    std::vector<int> at;
    // Each seed's list must hold CountBins entries, as PlayOnce provides.
    for (const auto& seed : runs.counts) at.push_back(seed[static_cast<size_t>(b)]);
    low[static_cast<size_t>(b)] = Percentile(at, 0.1);
    mid[static_cast<size_t>(b)] = Percentile(at, 0.5);
    high[static_cast<size_t>(b)] = Percentile(at, 0.9);
    top = std::max(top, high[static_cast<size_t>(b)]);
  }
  auto x = [&](double fraction) { return Left + fraction * (W - Left - Right); };
  // SVG's y grows downwards, so counts are subtracted from the plot's bottom edge. With top at 50,
  // a count of 0 lies at 210, 25 at 118 and 50 at 26.
  auto y = [&](double count) { return H - Bottom - count / top * (H - Top - Bottom); };
  // A stretch is drawn at its middle: bin 0 stands at fraction 0.0125, which is x 51.3.
  auto binX = [&](int b) { return x((b + 0.5) / CountBins); };
  std::ostringstream svg;
  svg << "<svg class=\"chart\" viewBox=\"0 0 " << W << " " << H << "\" width=\"" << W << "\" height=\"" << H
      << "\" role=\"img\" aria-label=\"crowd count along the track\">";
  svg << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << W - Left - Right << "\" height=\""
      << H - Top - Bottom << "\" class=\"plot\"/>";
  // Five labels at even heights. Only the text is rounded: with top at 10, the label for 2.5 reads
  // 3 but stands at the height of 2.5.
  for (int i = 0; i <= 4; ++i) {
    const double c = top * i / 4.0;
    svg << "<text x=\"" << Left - 6 << "\" y=\"" << Num(y(c) + 4) << "\" class=\"axis\" text-anchor=\"end\">"
        << std::lround(c) << "</text>";
  }
  svg << "<text x=\"" << x(0) << "\" y=\"" << H - 10 << "\" class=\"axis\">start</text><text x=\"" << x(1)
      << "\" y=\"" << H - 10 << "\" class=\"axis\" text-anchor=\"end\">finish</text>";
  for (const auto& m : runs.marks) {
    const std::string px = Num(x(std::clamp(m.fraction, 0.0, 1.0)));
    if (m.hazard) {
      // A triangle with its tip on the bottom edge of the plot and its base 8 units below, clear
      // of the curves.
      svg << "<path d=\"M" << px << " " << H - Bottom << " l-5 8 h10 z\" class=\"hazard\"/>";
    } else {
      svg << "<line x1=\"" << px << "\" x2=\"" << px << "\" y1=\"" << Top << "\" y2=\"" << H - Bottom
          << "\" class=\"gate\"/><text x=\"" << px << "\" y=\"" << Top - 6 << "\" class=\"gatelabel\">"
          << Escape(m.label) << "</text>";
    }
  }
  // The outline runs forwards along the high values and back along the low ones. Going forwards
  // twice would make the shape cross itself.
  svg << "<path class=\"band\" d=\"";
  for (int b = 0; b < CountBins; ++b) svg << (b ? " L" : "M") << Num(binX(b)) << " " << Num(y(high[size_t(b)]));
  for (int b = CountBins - 1; b >= 0; --b) svg << " L" << Num(binX(b)) << " " << Num(y(low[size_t(b)]));
  svg << " Z\"/><polyline class=\"median\" points=\"";
  for (int b = 0; b < CountBins; ++b) svg << Num(binX(b)) << "," << Num(y(mid[size_t(b)])) << " ";
  svg << "\"/></svg>";
  return svg.str();
}

// The track seen from above, start at the bottom, with its gates and hazards.
std::string Thumbnail(const LevelRuns& runs) {
  constexpr double S = 180, Pad = 12;
  std::ostringstream svg;
  svg << "<svg class=\"thumb\" viewBox=\"0 0 " << S << " " << S << "\" width=\"" << S << "\" height=\"" << S
      << "\" role=\"img\" aria-label=\"the level from above\">";
  // This also protects the code below, which reads the first point and subtracts 1 from the size.
  if (runs.outline.empty()) return svg.str() + "</svg>";
  float minX = runs.outline[0].first, maxX = minX, minZ = runs.outline[0].second, maxZ = minZ;
  for (auto [px, pz] : runs.outline) {
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minZ = std::min(minZ, pz), maxZ = std::max(maxZ, pz);
  }
  // One span for both axes keeps the track's proportions. The minimum of 1 avoids a division by
  // zero when all points coincide.
  const double span = std::max({maxX - minX, maxZ - minZ, 1.0f});
  const double k = (S - 2 * Pad) / span;
  // Centres the track and flips z, so that larger z is higher in the picture. For x from 0 to 10
  // and z from 0 to 100, k is 1.56 and the point 0, 0 lands at 82.2, 168.
  auto at = [&](std::pair<float, float> p) {
    const double px = S / 2 + (p.first - (minX + maxX) / 2) * k;
    const double py = S / 2 - (p.second - (minZ + maxZ) / 2) * k;
    return Num(px) + "," + Num(py);
  };
  svg << "<rect width=\"" << S << "\" height=\"" << S << "\" class=\"ground\"/><polyline class=\"track\" points=\"";
  for (const auto& p : runs.outline) svg << at(p) << " ";
  svg << "\"/>";
  for (const auto& m : runs.marks) {
    // Relies on the outline's points being evenly spaced along the track. With 101 points,
    // fraction 0.307 becomes 30.7 and is cut to index 30.
    const auto i = static_cast<size_t>(std::clamp(m.fraction, 0.0, 1.0) * static_cast<double>(runs.outline.size() - 1));
    const std::string p = at(runs.outline[i]);
    // at() joins the two numbers with a comma for polyline points, while a circle needs them
    // apart.
    const auto comma = p.find(',');
    svg << "<circle cx=\"" << p.substr(0, comma) << "\" cy=\"" << p.substr(comma + 1) << "\" r=\"4\" class=\""
        << (m.hazard ? "hazard" : "gatedot") << "\"/>";
  }
  return svg.str() + "</svg>";
}

// The win rate of every level, with the curve's two targets.
std::string DifficultyCurve(const std::vector<LevelRuns>& levels) {
  constexpr double W = 640, H = 280, Left = 48, Right = 16, Top = 20, Bottom = 40;
  const size_t n = std::max<size_t>(levels.size(), 1);
  // A single level is put in the middle, since n - 1 would be 0. Three levels stand at x 48, 336
  // and 624.
  auto x = [&](size_t i) { return Left + (n == 1 ? 0.5 : static_cast<double>(i) / (n - 1)) * (W - Left - Right); };
  // A rate of 1 lies at the top edge, 20, and a rate of 0 at the bottom edge, 240; the 0.4 target
  // falls at 152.
  auto y = [&](double rate) { return Top + (1 - rate) * (H - Top - Bottom); };
  std::ostringstream svg;
  // This svg carries its own namespace and styles, so it also displays when saved as a separate
  // file. Inside the page its style element applies to the whole document, so .plot and .axis need
  // to match the rules in LevelReportHtml.
  svg << "<svg id=\"difficulty\" class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << W << " "
      << H << "\" width=\"" << W << "\" height=\"" << H << "\" role=\"img\" aria-label=\"win rate per level\">"
      << "<style>.plot{fill:#f6f7fb;stroke:#ccd}.axis{font:12px sans-serif;fill:#556}.target{stroke:#e08a2c;"
         "stroke-dasharray:5 4}.curve{fill:none;stroke:#2f6fd6;stroke-width:3}.dot{fill:#2f6fd6}"
         ".value{font:bold 12px sans-serif;fill:#1d3b73}</style>";
  svg << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << W - Left - Right << "\" height=\""
      << H - Top - Bottom << "\" class=\"plot\"/>";
  for (int p = 0; p <= 100; p += 25)
    svg << "<text x=\"" << Left - 6 << "\" y=\"" << Num(y(p / 100.0) + 4) << "\" class=\"axis\" text-anchor=\"end\">"
        << p << "%</text>";
  for (double target : {0.9, 0.4})
    svg << "<line x1=\"" << Left << "\" x2=\"" << W - Right << "\" y1=\"" << Num(y(target)) << "\" y2=\""
        << Num(y(target)) << "\" class=\"target\"/>";
  svg << "<polyline class=\"curve\" points=\"";
  for (size_t i = 0; i < levels.size(); ++i) svg << Num(x(i)) << "," << Num(y(levels[i].WinRate())) << " ";
  svg << "\"/>";
  // A second pass, so that the dots and numbers lie on top of the line. The spacing follows the
  // position in the list, while the label shows the level's own number.
  for (size_t i = 0; i < levels.size(); ++i) {
    const double r = levels[i].WinRate();
    svg << "<circle cx=\"" << Num(x(i)) << "\" cy=\"" << Num(y(r)) << "\" r=\"5\" class=\"dot\"/><text x=\""
        << Num(x(i)) << "\" y=\"" << Num(y(r) - 10) << "\" class=\"value\" text-anchor=\"middle\">"
        << std::lround(r * 100) << "</text><text x=\"" << Num(x(i)) << "\" y=\"" << H - 18
        << "\" class=\"axis\" text-anchor=\"middle\">" << levels[i].level << "</text>";
  }
  svg << "<text x=\"" << W / 2 << "\" y=\"" << H - 3 << "\" class=\"axis\" text-anchor=\"middle\">level</text></svg>";
  return svg.str();
}

}  // namespace

std::string LevelReportHtml(const std::vector<LevelRuns>& levels) {
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Crowd Slide level report</title>"
          "<style>body{font:15px sans-serif;margin:24px;color:#223;max-width:900px}"
          "section{border-top:1px solid #dde;padding:12px 0;display:flex;gap:20px;flex-wrap:wrap;align-items:center}"
          "h2{margin:0 0 6px;font-size:18px;width:100%}.figures{min-width:170px}.figures b{font-size:22px}"
          ".plot{fill:#f6f7fb;stroke:#ccd}.axis{font:12px sans-serif;fill:#556}.gate{stroke:#3cb55a;stroke-width:1.5}"
          ".gatelabel{font:bold 11px sans-serif;fill:#23803b;text-anchor:middle}.hazard{fill:#e0463c}"
          ".band{fill:#9bbcf0;opacity:.6}.median{fill:none;stroke:#1d4fb0;stroke-width:2.5}"
          ".ground{fill:#e6f2e0}.track{fill:none;stroke:#7f93b8;stroke-width:7;stroke-linecap:round}"
          ".gatedot{fill:#3cb55a}</style></head><body>\n<h1>Crowd Slide level report</h1>\n";
  // Read from the first level only, because RunLevelReport plays each level the same number of
  // times.
  const size_t seeds = levels.empty() ? 0 : levels.front().wins.size();
  html << "<p>Every level played " << seeds
       << " times by the bot steering like a person: it reacts a quarter of a second late, misses by a little and "
          "lifts its finger now and then.</p>\n<h2>Difficulty curve</h2>\n"
       << DifficultyCurve(levels) << "\n";
  for (const auto& l : levels) {
    std::vector<int> f = l.finalHumans, m = l.multipliers, r = l.rewards;
    // The win rate counts all runs, but the three medians cover won runs only, so a level that was
    // never won shows 0 and x0.
    html << "<section id=\"level-" << l.level << "\"><h2>Level " << l.level << "</h2><div class=\"figures\">"
         << "win rate <b>" << std::lround(l.WinRate() * 100) << "%</b><br>median reward <b>" << Percentile(r, 0.5)
         << "</b><br>median multiplier <b>x" << Percentile(m, 0.5) << "</b><br>median final crowd <b>"
         << Percentile(f, 0.5) << "</b></div>" << Thumbnail(l) << CountChart(l) << "</section>\n";
  }
  html << "</body></html>\n";
  return html.str();
}

}  // namespace devtools
