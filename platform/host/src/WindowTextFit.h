// How the texts of a window fit their widgets: labels, buttons, group-box titles, the current
// texts of combo boxes, the sections of table and tree headers and the cells of tables, trees
// and lists in view, each measured in its own font as Qt lays it out. A column cut by its view's
// side gives its texts only its part in view, one scrolled out before the view's start none;
// columns beyond the far side are scrolled to, as rows below the view are, and not measured.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace veltra {

struct TextFit {
  std::string widget;  // class and object name
  std::string text;    // the text as it reads, one line
  int needed = 0;      // pixels the text takes (height for a text that wraps)
  int available = 0;   // pixels its widget gives it
  bool inTooltip = false;  // cut, but the widget's or item's tooltip shows it whole
  bool Cut() const { return needed > available && !inTooltip; }
};

// Every visible text of the window.
std::vector<TextFit> MeasureWindowTexts(const QWidget& window);

// One line per text, tab-separated: picture, widget, needed, available, text, and "tooltip"
// after a cut text its tooltip shows whole.
std::string TextFitLines(const std::string& picture, const std::vector<TextFit>& fits);

}  // namespace veltra
