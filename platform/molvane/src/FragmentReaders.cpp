/*
 * Reads a text document file, picks out the drawing records nested under one named insertion, and
 * turns its lines, arcs and circles into closed contours or its lines into placements. Both public
 * functions first let FragmentRecords load and parse the file, then go through the requested
 * layers in the given order, so the output is grouped by layer. Curves become point lists, which
 * ClosedContours joins end to end within a tolerance. The records keep views into the loaded text,
 * so that text has to live as long as they do.
 */
#include "molvane/FragmentReaders.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "kernel/MathConstants.h"
#include "vtapi/VtText.h"

namespace {

// Ends of pieces closer than this meet.
constexpr double kJoinTolerance = 1e-4;
// An arc is followed by points at most this far apart in angle.
constexpr double kArcStep = Math::PI / 36;

// One record of the document file: its kind, depth and fields.
struct FileRecord {
  // A view into the file's text, as are the keys of fields. The values are own strings, because
  // resolving the escapes changes them.
  std::string_view kind;
  size_t depth = 0;
  std::map<std::string_view, std::string> fields;

  // The whole text has to be one finite number: "12mm", "inf" and an empty text give nothing, just
  // like a missing key. from_chars does not depend on the locale, so the decimal sign is a point
  // everywhere.
  std::optional<double> Number(std::string_view key) const {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    double value = 0;
    const std::string& text = found->second;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  }
};

// Reads "key=value" fields; texts are quoted with backslash escapes. False for a damaged line.
bool ParseRecord(std::string_view line, FileRecord& record) {
  const size_t indent = line.find_first_not_of(' ');
  // Two spaces make one level of depth, so four spaces give depth 2. An odd indent or a blank line
  // counts as damage.
  if (indent == std::string_view::npos || indent % 2 != 0) return false;
  record.depth = indent / 2;
  line.remove_prefix(indent);
  const size_t space = line.find(' ');
  record.kind = line.substr(0, space);
  // A record of a kind alone has no space after it; the position then starts at the end of the
  // line and the field loop is skipped.
  size_t position = space == std::string_view::npos ? line.size() : space + 1;
  while (position < line.size()) {
    const size_t equals = line.find('=', position);
    if (equals == std::string_view::npos) return false;
    const std::string_view key = line.substr(position, equals - position);
    position = equals + 1;
    std::string value;
    if (position < line.size() && line[position] == '"') {
      for (++position; position < line.size() && line[position] != '"'; ++position) {
        // The character after a backslash is taken as it stands, so an escaped quote does not end
        // the text and an escaped n is the letter n, not a line break.
        if (line[position] == '\\' && position + 1 < line.size()) ++position;
        value += line[position];
      }
      if (position >= line.size()) return false;
      ++position;
    } else {
      // The last field has no space after it; find then returns npos, which min cuts down to the
      // line's length.
      const size_t end = std::min(line.find(' ', position), line.size());
      value = std::string(line.substr(position, end - position));
      position = end;
    }
    record.fields[key] = std::move(value);
    // The increment steps over the separating space, and happens only when something follows the
    // field. A quoted text with another character directly behind its closing quote is refused
    // here.
    if (position < line.size() && line[position++] != ' ') return false;  // fields are apart by a space
  }
  return true;
}

using Points = std::vector<PlanePoint>;

// The drawing records of the named insertion fragment, in file order; false when the file or
// the fragment is missing or damaged.
bool FragmentRecords(const std::wstring& documentFile, const std::wstring& fragmentName, std::vector<FileRecord>& out,
                     std::string& text) {
  // The text is handed back to the caller because the records point into it. Binary mode keeps the
  // bytes as they are, so the lines have to end in a bare newline to match the header below.
  std::ifstream in(std::filesystem::path(vtapi::WideToUtf8(documentFile)), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  const std::string name = vtapi::WideToUtf8(fragmentName);
  std::string_view rest(text);
  bool inside = false, found = false;
  size_t insertionDepth = 0;
  for (size_t lineNumber = 0; !rest.empty(); ++lineNumber) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (lineNumber == 0) {
      if (line != "veltra-document 1") return false;
      continue;
    }
    FileRecord record;
    // Lines before and after the fragment are parsed too, so damage anywhere in the file makes the
    // call fail, possibly with some records already in out.
    if (!ParseRecord(line, record)) return false;
    // The block ends at the first record that is not deeper than the insertion; deeper levels all
    // belong to it. The ending record can be dropped, since found is set by now and only the first
    // insertion of the name is taken.
    if (inside && record.depth <= insertionDepth) {
      inside = false;
      continue;
    }
    if (inside) {
      out.push_back(std::move(record));
      continue;
    }
    if (!found && record.kind == "insertion" && record.fields["name"] == name) {
      inside = found = true;
      insertionDepth = record.depth;
    }
  }
  return found;
}

bool OnLayers(const FileRecord& record, const std::vector<int>& layers, int layer) {
  // A record without a numeric layer lies on none. A fraction is cut off before comparing.
  const auto value = record.Number("layer");
  return value && static_cast<int>(*value) == layer && std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// Also supplies the two ends of an arc, whose record uses the same four keys.
std::optional<Points> Segment(const FileRecord& record) {
  const auto x1 = record.Number("x1"), y1 = record.Number("y1"), x2 = record.Number("x2"), y2 = record.Number("y2");
  if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
  return Points{{*x1, *y1}, {*x2, *y2}};
}

// Points along an arc from its start to its end, turning counter-clockwise unless ccw is 0.
std::optional<Points> Arc(const FileRecord& record) {
  const auto xc = record.Number("xc"), yc = record.Number("yc"), r = record.Number("r");
  const auto ends = Segment(record);
  if (!xc || !yc || !r || !ends || *r <= 0) return std::nullopt;
  const bool ccw = record.Number("ccw").value_or(1) != 0;
  const double start = std::atan2((*ends)[0].y - *yc, (*ends)[0].x - *xc);
  const double finish = std::atan2((*ends)[1].y - *yc, (*ends)[1].x - *xc);
  // The sweep is brought above zero by whole turns: counter-clockwise from 170 to -170 degrees
  // gives -340, then 20. Coinciding ends give 0 and so become a full turn.
  double sweep = ccw ? finish - start : start - finish;
  while (sweep <= 0) sweep += 2 * Math::PI;
  // A sweep of 92 degrees at 5 degrees a step needs ceil(18.4) = 19 steps. At least two steps keep
  // one point between the ends, so a short arc does not shrink to its chord.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / kArcStep)));
  Points points{(*ends)[0]};
  for (int i = 1; i < steps; ++i) {
    const double angle = start + (ccw ? 1 : -1) * sweep * i / steps;
    points.push_back({*xc + *r * std::cos(angle), *yc + *r * std::sin(angle)});
  }
  // Both ends are taken from the record and not computed from the radius, so they meet the
  // neighbouring pieces as exactly as the file states them.
  points.push_back((*ends)[1]);
  return points;
}

std::optional<Points> Circle(const FileRecord& record) {
  const auto xc = record.Number("xc"), yc = record.Number("yc"), r = record.Number("r");
  if (!xc || !yc || !r || *r <= 0) return std::nullopt;
  const int steps = static_cast<int>(std::ceil(2 * Math::PI / kArcStep));
  Points points;
  for (int i = 0; i <= steps; ++i) {
    const double angle = 2 * Math::PI * i / steps;
    points.push_back({*xc + *r * std::cos(angle), *yc + *r * std::sin(angle)});
  }
  // The computed sine of a full turn is not exactly zero; copying the first point closes the
  // circle exactly.
  points.back() = points.front();
  return points;
}

bool Meet(const PlanePoint& a, const PlanePoint& b) { return std::hypot(a.x - b.x, a.y - b.y) <= kJoinTolerance; }

// The pieces chained into closed contours, each in the order of its first piece.
std::vector<PlaneContour> ClosedContours(std::vector<Points> pieces) {
  std::vector<PlaneContour> contours;
  std::vector<bool> used(pieces.size(), false);
  for (size_t first = 0; first < pieces.size(); ++first) {
    if (used[first]) continue;
    used[first] = true;
    Points chain = pieces[first];
    bool extended = true;
    // The chain grows only at its tail. After each joined piece the search starts again from the
    // lowest unused index, and it stops when the chain closes or nothing fits.
    while (!Meet(chain.front(), chain.back()) && extended) {
      extended = false;
      for (size_t i = 0; i < pieces.size() && !extended; ++i) {
        if (used[i]) continue;
        Points piece = pieces[i];
        // Pieces may be drawn in either direction: one whose end meets the tail is turned round
        // first, so the next test needs to look only at its front.
        if (Meet(piece.back(), chain.back())) std::reverse(piece.begin(), piece.end());
        if (!Meet(piece.front(), chain.back())) continue;
        // The piece's first point coincides with the tail and is left out, to avoid a doubled
        // point.
        chain.insert(chain.end(), piece.begin() + 1, piece.end());
        used[i] = extended = true;
      }
    }
    // Three corners plus the repeated closing point make four, the least a contour can have. A
    // chain that stays open is dropped, and the pieces it took remain used.
    if (chain.size() < 4 || !Meet(chain.front(), chain.back())) continue;
    // The closing point repeats the first one; the finished contour is closed without it.
    chain.pop_back();
    contours.push_back({std::move(chain)});
  }
  return contours;
}

}  // namespace

// Contours are appended to what the caller passes in. True means the fragment was read, even if no
// closed contour came of it.
bool getContoursFromFragment(const std::wstring& documentFile, const std::wstring& fragmentName,
                             const std::vector<int>& layers, std::vector<PlaneContour>& contours) {
  std::vector<FileRecord> records;
  std::string text;
  if (!FragmentRecords(documentFile, fragmentName, records, text)) return false;
  for (const int layer : layers) {
    // Pieces are gathered anew for each layer, so pieces on different layers are not joined with
    // each other.
    std::vector<Points> pieces;
    for (const FileRecord& record : records) {
      if (!OnLayers(record, layers, layer)) continue;
      std::optional<Points> piece;
      if (record.kind == "line") piece = Segment(record);
      else if (record.kind == "arc") piece = Arc(record);
      else if (record.kind == "circle") piece = Circle(record);
      if (piece) pieces.push_back(std::move(*piece));
    }
    for (PlaneContour& contour : ClosedContours(std::move(pieces))) contours.push_back(std::move(contour));
  }
  return true;
}

// Each usable line gives one placement: its start as the origin and the unit vector towards its
// end as the direction. The line from (1, 2) to (4, 6) has length 5 and gives the direction (0.6,
// 0.8).
bool getPlacementsFromFragment(const std::wstring& documentFile, const std::wstring& fragmentName,
                               const std::vector<int>& layers, std::vector<PlanePlacement>& placements) {
  std::vector<FileRecord> records;
  std::string text;
  if (!FragmentRecords(documentFile, fragmentName, records, text)) return false;
  for (const int layer : layers)
    for (const FileRecord& record : records) {
      if (record.kind != "line" || !OnLayers(record, layers, layer)) continue;
      const auto segment = Segment(record);
      if (!segment) continue;
      const double dx = (*segment)[1].x - (*segment)[0].x, dy = (*segment)[1].y - (*segment)[0].y;
      const double length = std::hypot(dx, dy);
      // Keeps the division below away from zero and drops lines too short to show a direction.
      if (length <= kJoinTolerance) continue;
      placements.push_back({(*segment)[0], {dx / length, dy / length}});
    }
  return true;
}
