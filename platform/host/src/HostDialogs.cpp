/*
 * Plays the user for the windows libraries open in the host. Action methods append steps to the
 * script begun last, and an application-wide event filter starts the matching script when a dialog
 * is shown, through a zero timer so that it runs in the dialog's own event loop. Menus and file
 * dialogs draw on queues of their own, and the Next methods pop answers for choices made without a
 * window. Shown windows are recorded in a list whose positions serve as handles, so entries must
 * not be removed. Answers must be queued before the window opens.
 */
#include "veltra/HostDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "HostFiles.h"
#include "WindowTextFit.h"

namespace veltra {

namespace {

// The window as the host frames it: its title bar with the caption above what it shows.
QImage FramedWindow(QWidget* window) {
  // grab() renders the window's content without the title bar the window system would add, so a
  // bar is painted above it. With a font height of 14 the bar is 22 pixels high, and content of
  // 300 by 200 gives a picture of 300 by 222. A caption too long for the bar is cut with an
  // ellipsis.
  const QImage content = window->grab().toImage();
  const QFontMetrics metrics(window->font());
  const int bar = metrics.height() + 8;
  QImage framed(content.width(), content.height() + bar, QImage::Format_ARGB32);
  framed.fill(QColor(0xd6, 0xd9, 0xdf));
  QPainter painter(&framed);
  painter.setFont(window->font());
  painter.setPen(Qt::black);
  const QRect caption(6, 0, content.width() - 12, bar);
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(window->windowTitle(), Qt::ElideRight, caption.width()));
  painter.drawImage(0, bar, content);
  return framed;
}

// A window's picture as PNG, written as the host writes its files (0644, never half a file).
bool SaveWindowPicture(QWidget* window, const std::filesystem::path& file) {
  // The PNG is encoded in memory first, so a failed encoding leaves an existing file untouched and
  // WriteHostFile gets the complete bytes.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!FramedWindow(window).save(&buffer, "PNG")) return false;
  return WriteHostFile(file, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

std::string Utf8(const QString& text) { return text.toStdString(); }
std::wstring Wide(const QString& text) { return text.toStdWString(); }
QString Q(const std::wstring& text) { return QString::fromStdWString(text); }

// Removes every ampersand, so "&Open" compares equal to "Open". A doubled one, which Qt shows as a
// single ampersand, goes as well.
QString WithoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

struct KeyName {
  int key;
  Qt::KeyboardModifiers modifiers;
};

// The names a script may give for keys that have no printable character, and for chords. Both
// "enter" and "keypad-enter" mean the keypad's key, which Qt tells apart from Return. A name of
// one character needs no entry, since PressKey types it as that character.
const std::map<std::string, KeyName> kKeys = {
    {"esc", {Qt::Key_Escape, Qt::NoModifier}},
    {"f1", {Qt::Key_F1, Qt::NoModifier}},
    {"return", {Qt::Key_Return, Qt::NoModifier}},
    {"enter", {Qt::Key_Enter, Qt::KeypadModifier}},
    {"keypad-enter", {Qt::Key_Enter, Qt::KeypadModifier}},
    {"ctrl", {Qt::Key_Control, Qt::ControlModifier}},
    {"tab", {Qt::Key_Tab, Qt::NoModifier}},
    {"home", {Qt::Key_Home, Qt::NoModifier}},
    {"end", {Qt::Key_End, Qt::NoModifier}},
    {"up", {Qt::Key_Up, Qt::NoModifier}},
    {"down", {Qt::Key_Down, Qt::NoModifier}},
    {"left", {Qt::Key_Left, Qt::NoModifier}},
    {"right", {Qt::Key_Right, Qt::NoModifier}},
    {"pageup", {Qt::Key_PageUp, Qt::NoModifier}},
    {"pagedown", {Qt::Key_PageDown, Qt::NoModifier}},
    {"space", {Qt::Key_Space, Qt::NoModifier}},
    {"backspace", {Qt::Key_Backspace, Qt::NoModifier}},
    {"select-all", {Qt::Key_A, Qt::ControlModifier}},  // in a field: typing then replaces its text
};

// Both halves are delivered synchronously, so what the press does has happened by the time the
// release goes out. Text fields insert the text the event carries and not its key code, which is
// why typed characters pass it and command keys such as Escape leave it empty.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Qt's key codes of printable ASCII characters are their upper-case codes.
int KeyOf(QChar c) {
  // The letter a becomes A, 0x41, which is the value of Qt::Key_A. A character from 0x80 up, such
  // as a Cyrillic letter, gets Key_unknown but can still be typed, because TypeInto sends the
  // character itself as the event's text.
  const char16_t unit = c.toUpper().unicode();
  return unit < 0x80 ? static_cast<int>(unit) : static_cast<int>(Qt::Key_unknown);
}

// An editable combo box passes typing on to its line edit, the widget that takes the text. A
// widget that is neither such a combo box nor an item view with a visible editor comes back
// unchanged, so the caller has a receiver in either case.
QWidget* TypingTarget(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) return combo->lineEdit();
  // A table typed into while one of its cells is edited: the cell's editor gets the keys (the
  // view's own editor, or a field the dialog lays over the cell).
  if (auto* view = qobject_cast<QAbstractItemView*>(widget))
    for (QLineEdit* editor : view->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor;
  return widget;
}

// The editor of a table's cell being edited (keys pressed on the table go to it), else the widget.
QWidget* CellEditorOr(QWidget* widget) {
  // A combo box stays the receiver here, unlike in TypingTarget, so that an arrow key reaches the
  // combo box and not its text field.
  return qobject_cast<QAbstractItemView*>(widget) ? TypingTarget(widget) : widget;
}

bool HasTicks(const QListWidget* list) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->flags() & Qt::ItemIsUserCheckable) return true;
  return false;
}

// A cell of a table view; in a table of items only a cell that holds an item.
QModelIndex CellIndexOf(const QTableView* table, int row, int column) {
  const QAbstractItemModel* model = table->model();
  const QModelIndex cell = model ? model->index(row, column) : QModelIndex();
  // A table of items has a valid model index even for a place where no item was set, so the item
  // itself has to be asked for.
  if (const auto* items = qobject_cast<const QTableWidget*>(table)) return items->item(row, column) ? cell : QModelIndex();
  return cell;
}

QString CellTextOf(const QModelIndex& cell) { return cell.data(Qt::DisplayRole).toString(); }

// Cells are joined by tabs and rows by line breaks, so two rows of two cells read as a, tab, b,
// line break, c, tab, d. A table without a model or without rows gives an empty text.
QString TableRowsOf(const QTableView* table) {
  const QAbstractItemModel* model = table->model();
  QStringList rows;
  for (int row = 0; model && row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) cells << CellTextOf(model->index(row, column));
    rows << cells.join(QLatin1Char('\t'));
  }
  return rows.join(QLatin1Char('\n'));
}

// A tree's items indented by depth, each with the number it carries under the user role
// ("page 1711"); items carrying none (0) are shown by their text alone.
void TreeItemLines(const QTreeWidgetItem* item, int depth, QStringList& lines) {
  // The indent is two spaces per level, so an item two levels down starts after four. Only the
  // first column's text is shown.
  QString line = QString(depth * 2, QLatin1Char(' ')) + item->text(0);
  const int carried = item->data(0, Qt::UserRole).toInt();
  if (carried != 0) line += QStringLiteral(" — page %1").arg(carried);
  lines << line;
  for (int i = 0; i < item->childCount(); ++i) TreeItemLines(item->child(i), depth + 1, lines);
}

QString TreeItemsOf(const QTreeWidget* tree) {
  QStringList lines;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) TreeItemLines(tree->topLevelItem(i), 0, lines);
  return lines.join(QLatin1Char('\n'));
}

// Gives one line per entry. In a list with ticks the state is put in front, as "[x] " or "[ ] ",
// and the mark depends on the list as a whole, so its rows stay aligned. A widget that is none of
// these kinds gives an empty text.
QString ItemsOf(QWidget* widget) {
  QStringList lines;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < combo->count(); ++i) lines << combo->itemText(i);
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    const bool ticks = HasTicks(list);
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem* item = list->item(i);
      const QString tick = item->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
      lines << (ticks ? tick : QString()) + item->text();
    }
  } else if (auto* table = qobject_cast<QTableView*>(widget)) {
    return TableRowsOf(table);
  }
  return lines.join(QLatin1Char('\n'));
}

// The order of the tests decides what is printed. Tables, trees and lists with ticks give their
// whole content; a list without ticks is reached further down and gives just its current item.
// Anything unknown falls through to the window title, which is also what a dialog itself gives.
QString TextOf(QWidget* widget) {
  if (auto* table = qobject_cast<QTableView*>(widget)) return TableRowsOf(table);
  if (auto* tree = qobject_cast<QTreeWidget*>(widget)) return TreeItemsOf(tree);
  if (auto* list = qobject_cast<QListWidget*>(widget); list && HasTicks(list)) return ItemsOf(list);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* text = qobject_cast<QTextEdit*>(widget)) return text->toPlainText();
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list->currentItem() ? list->currentItem()->text() : QString();
  return widget->windowTitle();
}

// The modal state can be set in several ways. QDialog::exec() sets the WA_ShowModal attribute
// before it shows the dialog, so the answer is already right when the show event arrives.
bool IsModal(QWidget* window) {
  return window->isModal() || window->testAttribute(Qt::WA_ShowModal) || window->windowModality() != Qt::NonModal;
}

}  // namespace

// Holds the queues and records behind HostDialogs and is at the same time the event filter that
// reacts to windows. The queues are filled through HostDialogs and emptied as windows appear; the
// records only grow and are read back afterwards.
class HostDialogs::Player final : public QObject {
 public:
  // The window is given by its class name or its object name, and the actions run in the order
  // they were added.
  struct Script {
    std::string window;
    std::vector<DialogAction> actions;
  };

  std::deque<Script> scripts;
  std::deque<std::wstring> menuChoices;
  // Positions in this list are kept by timers, signal handlers and modelessIndex to find a
  // window's record again. Entries are therefore appended and left in place.
  std::vector<ShownWindow> windows;
  std::vector<std::wstring> printed;
  std::filesystem::path pictureFolder;
  std::string runName;
  std::map<std::string, std::string> textFits;  // of each picture, as written
  // Counts the numbered pictures over the windows of the run; those a script names itself through
  // Snapshot are not counted.
  int pictures = 0;
  std::function<void(const std::string&)> report;
  std::unique_ptr<QWidget> mainWindow;
  // The host's own flag, copied into the record of each window as it is shown. Changing it does
  // not touch the main window widget.
  bool mainWindowEnabled = true;
  int prepareCalls = 0;
  std::deque<SignChoice> signChoices;
  std::deque<std::wstring> textChoices;
  std::deque<std::wstring> textAnswers;
  std::deque<std::pair<bool, std::wstring>> specialTextChoices;
  std::deque<std::pair<bool, uint32_t>> colorChoices;
  std::deque<std::pair<bool, std::wstring>> textEdits;
  std::deque<MaterialChoice> materialChoices;
  std::deque<LibraryChoice> libraryChoices;
  std::vector<UtilityCall> utilityCalls;
  std::deque<FileDialogAnswer> fileAnswers;
  std::vector<FileDialogCall> fileDialogs;
  // The libraries may delete these windows at their own time, and a QPointer then turns null. The
  // dead entry stays in the list, so that positions keep matching modelessIndex.
  std::vector<QPointer<QWidget>> modeless;
  std::vector<size_t> modelessIndex;  // of each modeless window among the windows shown
  // Tells a screen that was set from one that was not, so that even a geometry of zeros counts
  // once it is set.
  bool screenSet = false;
  ScreenGeometry screen;

  // Called again by several queueing methods, because HostDialogs may be built before the
  // application object exists and the filter needs that object. Until then a call does nothing and
  // leaves installed_ false, so a later one can still succeed; afterwards the flag keeps the
  // set-up from being repeated.
  void Install() {
    if (!installed_ && QCoreApplication::instance()) {
      QCoreApplication::instance()->installEventFilter(this);
      // Fonts belong to QApplication, so a program that runs with a bare QCoreApplication gets the
      // filter but no font.
      if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setFont(WindowFont());
      installed_ = true;
    }
  }

  // The host's window font, which every library window inherits: a sans serif of 8 points with
  // the widths of the font the forms were laid out for (Debian's fonts-liberation2).
  static QFont WindowFont() {
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
  }

  void Report(const std::string& line) {
    if (report) report(line);
  }

  // The picture of a modeless window shows what it shows at last: it is taken again once the
  // library that showed it has filled it, as the window hides and whenever the open windows are
  // listed. A window hidden by its destruction (no longer of its own class) is left as it was.
  void RetakeModelessPicture(const QWidget* window, bool hiding = false) {
    for (size_t i = 0; i < modeless.size(); ++i) {
      if (modeless[i] != window) continue;
      // Once the destructor of a library's own dialog class has run, metaObject() answers for its
      // base, for instance QDialog, and the name differs from the one recorded at showing.
      // Grabbing the window then would replace a full picture with a bare one.
      const bool whole = window->metaObject()->className() == windows[modelessIndex[i]].className;
      if (hiding ? !whole : !window->isVisible()) continue;
      const std::filesystem::path& file = windows[modelessIndex[i]].picture;
      if (!file.empty()) KeepPicture(modeless[i], file);
    }
  }

  // The filter sees the events of the application's objects before their receivers do and returns
  // false on each path, so it swallows none. Because the show event is still under way here, the
  // handlers close nothing directly and leave that to a timer.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Hide && object->isWidgetType())
      RetakeModelessPicture(static_cast<QWidget*>(object), true);
    if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    // Child widgets get show events too, so windows alone are let through, and the host's own main
    // window is left out. Of the remaining windows menus and dialogs are handled; other kinds are
    // neither recorded nor played.
    if (!widget->isWindow() || widget == mainWindow.get()) return false;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      OnMenuShown(menu);
    } else if (qobject_cast<QDialog*>(widget)) {
      OnDialogShown(widget);
    }
    return false;
  }

 private:
  // Stores what holds at the moment of showing, as title, modal state and the main window's flag
  // may change later. The position returned is how the result and the picture find their way into
  // the same record. The title is not updated afterwards.
  size_t Record(QWidget* window, bool scripted) {
    ShownWindow shown;
    shown.className = window->metaObject()->className();
    shown.objectName = Utf8(window->objectName());
    shown.title = Wide(window->windowTitle());
    shown.modal = IsModal(window);
    shown.scripted = scripted;
    shown.mainWindowEnabled = mainWindowEnabled;
    windows.push_back(shown);
    return windows.size() - 1;
  }

  // The object name is preferred, since several dialogs may share one class name; a window without
  // one goes by its class.
  std::string Name(size_t index) const {
    const ShownWindow& shown = windows[index];
    return shown.objectName.empty() ? shown.className : shown.objectName;
  }

  // Moves out the oldest script that names this window and leaves the others queued: with scripts
  // for A and then B, a shown B plays its own while A's keeps waiting. Names must be equal, so a
  // script for QDialog does not match a derived class that reports its own name.
  bool TakeScript(QWidget* window, Script& script) {
    const std::string className = window->metaObject()->className();
    const std::string objectName = Utf8(window->objectName());
    for (auto it = scripts.begin(); it != scripts.end(); ++it) {
      if (it->window != className && it->window != objectName) continue;
      script = std::move(*it);
      scripts.erase(it);
      return true;
    }
    return false;
  }

  // Sorts a shown dialog into four cases. One with a script is played, even if it is a file
  // dialog; a file dialog without one takes the next queued file answer; another modal one is
  // rejected; and a modeless one is left open and pictured.
  void OnDialogShown(QWidget* window) {
    Script script;
    const bool scripted = TakeScript(window, script);
    const size_t index = Record(window, scripted);
    Report("[window] " + windows[index].className + " \"" + Utf8(window->windowTitle()) + "\" shown");
    auto* dialog = static_cast<QDialog*>(window);
    if (auto* files = qobject_cast<QFileDialog*>(window); files && !scripted) {
      AnswerFileDialog(files, index);
      return;
    }
    // The position is captured and not a reference to the record, because windows shown later make
    // the vector grow and may move its elements. A file dialog answered above has returned already
    // and notes its result itself.
    QObject::connect(dialog, &QDialog::finished, this, [this, index](int result) {
      windows[index].result = result;
      Report("[window] " + Name(index) + " closed, result " + std::to_string(result));
    });
    QPointer<QWidget> guard(window);
    if (scripted) {
      // exec() shows the dialog before it starts its event loop, so the actions wait for a zero
      // timer that fires inside that loop. The actions are moved into the closure because the
      // local script is gone by then, and the QPointer notices a dialog deleted in the meantime.
      QTimer::singleShot(0, this, [this, guard, index, actions = std::move(script.actions)] {
        Play(guard, index, actions);
      });
    } else if (windows[index].modal) {
      QTimer::singleShot(0, this, [this, guard, index] {
        // The dialog may have closed by itself before the timer fired. Otherwise it is pictured
        // before done(), while it is still visible, and the rejection lets the caller waiting in
        // exec() go on.
        if (!guard || !guard->isVisible()) return;
        Report("[window] " + Name(index) + ": nothing queued, rejected");
        Picture(guard, index);
        static_cast<QDialog*>(guard.data())->done(QDialog::Rejected);
      });
    } else {
      // This is the one place where the two lists grow, and they must grow together, because
      // RetakeModelessPicture uses the same position in both. The first picture is taken at once
      // in case the window does not live until the event loop runs; the timer then takes it again
      // with what the library has filled in.
      modeless.emplace_back(window);
      modelessIndex.push_back(index);
      Picture(window, index);
      QTimer::singleShot(0, this, [this, guard] {
        if (guard) RetakeModelessPicture(guard);
      });
    }
  }

  // The answer is put into the dialog's file name field and the dialog accepted, as a user types
  // the name and presses the dialog's button.
  void AnswerFileDialog(QFileDialog* dialog, size_t index) {
    FileDialogCall call;
    call.caption = Wide(dialog->windowTitle());
    call.startFolder = Wide(dialog->directory().absolutePath());
    call.filter = Wide(dialog->nameFilters().join(QStringLiteral(";;")));
    call.folders = dialog->fileMode() == QFileDialog::Directory;
    FileDialogAnswer answer;
    if (!fileAnswers.empty()) {
      answer = fileAnswers.front();
      fileAnswers.pop_front();
    }
    // This kind begins with an empty folder: whatever lies at the path is removed with its
    // contents before the folder is created. The answer's path must therefore name nothing that is
    // still needed. An error of the removal is not reported.
    if (answer.kind == FileDialogAnswer::Kind::NewFolder) {
      std::error_code error;
      std::filesystem::remove_all(answer.path, error);
      CreateHostFolders(answer.path);
    }
    // From here on an empty path stands for cancelling; the report and the timer below both go by
    // it.
    if (answer.kind != FileDialogAnswer::Kind::Cancel) call.answer = answer.path;
    fileDialogs.push_back(call);
    Report("[file-dialog] \"" + Utf8(dialog->windowTitle()) + "\" in " + Utf8(dialog->directory().absolutePath()) +
           (call.filter.empty() ? "" : " (" + Utf8(dialog->nameFilters().join(QStringLiteral(";;"))) + ")") + ": " +
           (call.answer.empty() ? std::string("cancelled") : call.answer.string()));
    QPointer<QFileDialog> guard(dialog);
    const QString chosen = QString::fromStdString(call.answer.string());
    QTimer::singleShot(0, this, [this, guard, index, chosen] {
      if (!guard) return;
      if (chosen.isEmpty()) {
        // QFileDialog makes done() protected, so it is called through QDialog, where it is public;
        // being virtual, the override still runs. It closes the dialog with the given result
        // directly, without the checks on the chosen file that accept() makes.
        static_cast<QDialog*>(guard.data())->done(QDialog::Rejected);
      } else {
        guard->selectFile(chosen);
        static_cast<QDialog*>(guard.data())->done(QDialog::Accepted);
      }
      windows[index].result = guard->result();
    });
  }

  void OnMenuShown(QMenu* menu) {
    // Recorded before the choice is popped, because the record's scripted flag is read from the
    // queue being non-empty.
    const size_t index = Record(menu, !menuChoices.empty());
    QPointer<QMenu> guard(menu);
    if (menuChoices.empty()) {
      // With nothing queued the menu is closed again, since a caller that opened it with exec()
      // waits until it closes.
      QTimer::singleShot(0, this, [this, guard, index] {
        Report("[menu] " + Name(index) + ": nothing queued, closed");
        if (guard) guard->close();
      });
      return;
    }
    // The choice is taken now and not in the timer, so that a second menu shown before the timer
    // fires gets the next choice and not the same one.
    const QString text = Q(menuChoices.front());
    menuChoices.pop_front();
    QTimer::singleShot(0, this, [this, guard, text] {
      if (guard) ChooseInMenu(guard, text);
    });
  }

  // Looks for the text among the menu's actions first and then among buttons placed inside the
  // menu. An action written as "&Delete" matches the choice Delete, while button texts are
  // compared as they stand. When the item is disabled or missing, the menu is closed with a
  // report, so its caller is not left waiting.
  void ChooseInMenu(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (WithoutMnemonic(action->text()) != text) continue;
      if (!action->isEnabled()) {
        Report("[menu] \"" + Utf8(text) + "\" is disabled");
        menu->close();
        return;
      }
      // Return on the active action lets the menu handle the choice as it does for a keyboard
      // user, closing itself and triggering the action. Calling trigger() on the action would
      // leave the menu open.
      menu->setActiveAction(action);
      SendKey(menu, Qt::Key_Return, Qt::NoModifier);
      return;
    }
    for (QAbstractButton* button : menu->findChildren<QAbstractButton*>()) {
      if (button->text() != text) continue;
      button->click();
      return;
    }
    Report("[menu] no item \"" + Utf8(text) + "\"");
    menu->close();
  }

  // The name is made of the run, a counter of at least two digits and the window: run bolts, third
  // picture, object EditForm gives bolts-03-EditForm.png. The counter goes up even if writing
  // fails. The path enters the record only after a successful write, so an empty path tells
  // RetakeModelessPicture that there is nothing to take again.
  void Picture(QWidget* window, size_t index) {
    if (pictureFolder.empty() || !window) return;
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", ++pictures);
    const std::string run = runName.empty() ? std::string() : runName + "-";
    const std::filesystem::path file = pictureFolder / (run + number + Name(index) + ".png");
    if (KeepPicture(window, file)) {
      windows[index].picture = file;
      Report("[picture] " + file.filename().string());
    }
  }

  // The script chooses the file name, so using a name twice overwrites the earlier picture. The
  // path is not entered in the window's record, and later retakes leave the file alone.
  void Snapshot(QWidget* window, const std::string& name) {
    if (pictureFolder.empty() || !window) return;
    const std::filesystem::path file = pictureFolder / (name + ".png");
    if (KeepPicture(window, file)) Report("[picture] " + file.filename().string());
  }

  // Writes the window's picture and, for the check after the scenarios, how its texts fit.
  bool KeepPicture(QWidget* window, const std::filesystem::path& file) {
    if (!SaveWindowPicture(window, file)) return false;
    const std::string picture = file.filename().string();
    // The texts are keyed by the picture's file name, so taking a picture again replaces its lines
    // instead of adding a second set.
    textFits[picture] = TextFitLines(picture, MeasureWindowTexts(*window));
    std::string lines;
    // The whole table is written anew with each picture, in the order of the picture names. It is
    // therefore complete up to the last picture even if the run stops early.
    for (const auto& [name, fits] : textFits) lines += fits;
    const std::filesystem::path folder = pictureFolder / "window-texts";
    CreateHostFolders(folder);
    WriteHostFile(folder / ((runName.empty() ? std::string("windows") : runName) + ".tsv"), lines);
    return true;
  }

  // Runs the actions one after another in a single call from the timer. An action may close or
  // delete the window, so the QPointer is tested before each step and the remaining actions are
  // dropped once it is null. A window that is merely hidden still gets its remaining actions.
  void Play(QPointer<QWidget> window, size_t index, const std::vector<DialogAction>& actions) {
    for (size_t i = 0; i < actions.size(); ++i) {
      if (!window) return;
      // The scripted actions follow one another without the event loop: what an action left in
      // an open modeless window is pictured before the next one.
      for (const QPointer<QWidget>& open : std::vector<QPointer<QWidget>>(modeless))
        if (open) RetakeModelessPicture(open);
      // The last action may well close the window, so the picture is taken right before it: of
      // three actions, it shows the state after the second.
      if (i + 1 == actions.size()) Picture(window, index);
      Perform(window, actions[i]);
    }
    // A modal dialog still open now would keep its caller waiting in exec(), so it is rejected. An
    // empty script comes straight here: the loop does not run, no picture is taken and a modal
    // dialog is rejected.
    if (window && window->isVisible() && windows[index].modal) {
      Report("[window] " + Name(index) + ": left open by its actions, rejected");
      static_cast<QDialog*>(window.data())->done(QDialog::Rejected);
    }
  }

  // An empty name means the window itself, so printing without an object gives the window's title.
  // Otherwise the object name is tried first and the caption after it, so a widget whose object
  // name equals some button's caption is the one found.
  QWidget* Target(QWidget* window, const std::string& object, bool byCaption = false) {
    if (object.empty()) return window;
    QWidget* found = window->findChild<QWidget*>(QString::fromStdString(object));
    if (!found && byCaption) found = ByCaption(window, QString::fromStdString(object));
    if (!found) Report("[window] no widget " + object);
    return found;
  }

  // A visible button with that caption or accessible name (buttons made at run time carry no
  // object name).
  static QWidget* ByCaption(QWidget* window, const QString& caption) {
    // Hidden buttons are passed over, so of two buttons with one caption on different pages the
    // one on display is found. The first match is taken. Mnemonics are stripped from the text but
    // not from the accessible name.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!button->isVisible()) continue;
      if (WithoutMnemonic(button->text()) == caption || button->accessibleName() == caption) return button;
    }
    return nullptr;
  }

  // Captions are accepted just for mouse actions. The other kinds need a widget of a certain sort,
  // for instance a field or a list, and address it by object name.
  static bool ActsByCaption(DialogAction::Kind kind) {
    return kind == DialogAction::Kind::Click || kind == DialogAction::Kind::DoubleClick ||
           kind == DialogAction::Kind::RightClick;
  }

  // Carries out one step. Without a target the step is skipped after Target's report, and the
  // script goes on with the next one. Most kinds check the widget's type themselves, since a
  // script can name any object.
  void Perform(QWidget* window, const DialogAction& action) {
    QWidget* target = Target(window, action.object, ActsByCaption(action.kind));
    if (!target) return;
    switch (action.kind) {
      case DialogAction::Kind::Type: TypeInto(TypingTarget(target), Q(action.text)); break;
      case DialogAction::Kind::Choose: ChooseItem(target, action); break;
      case DialogAction::Kind::Check:
        // click() is used and not setChecked(), because it also emits clicked and so runs the
        // handlers a user's click would run. A button that already has the wanted state is left
        // alone, as a click would turn it the other way.
        if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isChecked() != action.on)
          button->click();
        if (auto* group = qobject_cast<QGroupBox*>(target); group && group->isCheckable() && group->isChecked() != action.on) {
          group->setChecked(action.on);  // a click on the group's title box
          // setChecked() does not emit clicked, so the signal is sent by hand for slots that
          // listen to it.
          emit group->clicked(action.on);
        }
        break;
      case DialogAction::Kind::Click: ClickOn(target, action.ctrl); break;
      case DialogAction::Kind::DoubleClick: DoubleClickOn(target); break;
      case DialogAction::Kind::RightClick: RightClickOn(target); break;
      case DialogAction::Kind::PressOutside: PressOutsideOf(window); break;
      case DialogAction::Kind::Key:
        // Without an object the key goes to the window's focus widget, as a key from the keyboard
        // would.
        PressKey(action.object.empty() ? FocusOf(window) : CellEditorOr(target), action.key);
        break;
      // The text is merely queued here and taken when a menu is shown, so this action has to stand
      // before the one that opens the menu.
      case DialogAction::Kind::Menu: menuChoices.push_back(action.text); break;
      case DialogAction::Kind::Resize: window->resize(action.width, action.height); break;
      case DialogAction::Kind::Print:
        printed.push_back(Wide(TextOf(target)));
        Report("[print] " + action.object + ": " + Utf8(TextOf(target)));
        break;
      case DialogAction::Kind::PrintList:
        printed.push_back(Wide(ItemsOf(target)));
        Report("[print] " + action.object + ":\n" + Utf8(ItemsOf(target)));
        break;
      case DialogAction::Kind::ClickCell: ClickCell(target, action); break;
      case DialogAction::Kind::MenuButton: OpenButtonMenu(target, action); break;
      case DialogAction::Kind::EditCell: EditCell(target, action); break;
      case DialogAction::Kind::DoubleClickCell: DoubleClickCell(target, action); break;
      case DialogAction::Kind::AnswerBox: AnswerBox(window, action.key); break;
      case DialogAction::Kind::Tick: TickRow(target, action); break;
      case DialogAction::Kind::Link:
        if (auto* label = qobject_cast<QLabel*>(target)) {
          // Follows the first link of the label's rich text, with the address in either kind of
          // quotes: href="help.htm" gives help.htm. A label without a link does nothing and
          // reports nothing.
          static const QRegularExpression href(QStringLiteral("href\\s*=\\s*[\"']([^\"']*)[\"']"));
          const QRegularExpressionMatch match = href.match(label->text());
          if (match.hasMatch()) emit label->linkActivated(match.captured(1));
        }
        break;
      case DialogAction::Kind::Snapshot: Snapshot(window, Utf8(Q(action.text))); break;
      case DialogAction::Kind::Call:
        if (action.call) action.call(*window);
        break;
      case DialogAction::Kind::Accept:
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->accept();
        break;
      case DialogAction::Kind::Reject:
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
        break;
    }
  }

  // focusWidget() remembers which child would have the focus even while the window is not active.
  // A window without such a child receives the key itself.
  static QWidget* FocusOf(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
  }

  // The characters are sent one at a time, so validators and handlers that react to single keys
  // see them as they would from a user. Capitals are sent without the shift modifier, as the text
  // carries their case. What the field already holds stays unless it was selected before, for
  // which the key name select-all serves.
  static void TypeInto(QWidget* target, const QString& text) {
    target->setFocus();
    for (QChar c : text) SendKey(target, KeyOf(c), Qt::NoModifier, QString(c));
  }

  void PressKey(QWidget* target, const std::string& name) {
    const auto found = kKeys.find(name);
    if (found != kKeys.end()) {
      // These two edit text, so they go to the field inside a combo box or a table. Other named
      // keys stay with the widget, which needs them for its own navigation.
      QWidget* receiver = name == "select-all" || name == "backspace" ? TypingTarget(target) : target;
      SendKey(receiver, found->second.key, found->second.modifiers);
    } else if (name.size() == 1) {
      SendKey(target, KeyOf(QChar(name[0])), Qt::NoModifier, QString::fromStdString(name));
    } else {
      Report("[window] unknown key " + name);
    }
  }

  // Makes the choice and also sends the signals or clicks a user's choice would cause, since a
  // library's handlers may listen to those and not to the changed state.
  void ChooseItem(QWidget* target, const DialogAction& action) {
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
      // A row of zero or more decides alone, and the text is then ignored. findText() gives -1
      // when no entry matches, which the range test below turns into a report.
      const int row = action.row >= 0 ? action.row : combo->findText(Q(action.text));
      if (row < 0 || row >= combo->count()) return Report("[window] no item in " + action.object);
      combo->setCurrentIndex(row);
      // setCurrentIndex() does not emit the activated signals, which Qt keeps for choices made by
      // the user, so both are emitted by hand.
      emit combo->activated(row);
      emit combo->textActivated(combo->itemText(row));
      return;
    }
    if (auto* list = qobject_cast<QListWidget*>(target)) {
      int row = action.row;
      if (row < 0) {
        const auto items = list->findItems(Q(action.text), Qt::MatchExactly);
        row = items.isEmpty() ? -1 : list->row(items.front());
      }
      if (row < 0 || row >= list->count()) return Report("[window] no item in " + action.object);
      // With ctrl the row is added to the selection; without it the row replaces what was
      // selected.
      const auto command = action.ctrl ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
      list->setCurrentRow(row, command);
      emit list->activated(list->model()->index(row, 0));
      emit list->itemClicked(list->item(row));  // a choice is a click on the item
      return;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(target)) return ChooseTreeItem(tree, action);
    if (auto* table = qobject_cast<QTableView*>(target)) return ChooseTableCell(table, action);
    Report("[window] " + action.object + " has no items");
  }

  // The item reached from any item of the first text down through the next ones ("A/B").
  static QTreeWidgetItem* TreeItemByPath(QTreeWidget* tree, const QStringList& path) {
    // Each item with the first text is tried as a start. For A/B/C the walk goes from an A to its
    // first child B and on to its first child C; if a step fails, the next A is tried. Within one
    // start a second child of the same text is not tried.
    for (QTreeWidgetItem* start : tree->findItems(path.front(), Qt::MatchExactly | Qt::MatchRecursive, 0)) {
      QTreeWidgetItem* item = start;
      for (int level = 1; item && level < path.size(); ++level) {
        QTreeWidgetItem* child = nullptr;
        for (int c = 0; c < item->childCount() && !child; ++c)
          if (item->child(c)->text(0) == path[level]) child = item->child(c);
        item = child;
      }
      if (item) return item;
    }
    return nullptr;
  }

  // A table cell by its text (the first such cell, row by row): the user clicks it, and an
  // editable cell is then edited (its text selected, so typing replaces it).
  void ChooseTableCell(QTableView* table, const DialogAction& action) {
    QModelIndex found;
    const QAbstractItemModel* model = table->model();
    for (int row = 0; model && row < model->rowCount() && !found.isValid(); ++row)
      for (int column = 0; column < model->columnCount() && !found.isValid(); ++column)
        if (const QModelIndex cell = CellIndexOf(table, row, column); cell.isValid() && CellTextOf(cell) == Q(action.text))
          found = cell;
    if (!found.isValid()) return Report("[window] no cell \"" + Utf8(Q(action.text)) + "\" in " + action.object);
    auto* items = qobject_cast<QTableWidget*>(table);
    QTableWidgetItem* item = items ? items->item(found.row(), found.column()) : nullptr;
    // The click below may run handlers that insert or remove rows. A persistent index follows its
    // cell through such changes, while a plain one could end up pointing at another cell.
    const QPersistentModelIndex held(found);
    table->scrollTo(found);
    const QRect place = table->visualRect(found);
    if (place.isValid()) ClickOn(table->viewport(), false, place.center());
    // The cell clicked, unless the click took it away: in a table of items the same item.
    QModelIndex clicked = held;
    if (items)
      clicked = items->item(item->row(), item->column()) == item ? items->model()->index(item->row(), item->column())
                                                                 : QModelIndex();
    if (clicked.isValid() && (clicked.flags() & Qt::ItemIsEditable) && (clicked.flags() & Qt::ItemIsEnabled))
      table->edit(clicked);
  }

  // A tree item by its text, by the texts from a top-level item down ("group > item"), or by
  // the texts from any item down ("A/B").
  void ChooseTreeItem(QTreeWidget* tree, const DialogAction& action) {
    // "Group > Item" gives two texts that are followed from the top level; a text without the
    // separator is looked for at any depth, and the first match is taken.
    const QStringList path = Q(action.text).split(QStringLiteral(" > "));
    QTreeWidgetItem* found = nullptr;
    if (path.size() == 1) {
      const auto items = tree->findItems(path.front(), Qt::MatchExactly | Qt::MatchRecursive, 0);
      if (!items.isEmpty()) found = items.front();
      // The slash form is tried only after no item carries the whole text, so an item that is
      // itself called A/B wins over a B below an A.
      if (!found && path.front().contains(QLatin1Char('/'))) found = TreeItemByPath(tree, path.front().split(QLatin1Char('/')));
    } else {
      for (int i = 0; i < tree->topLevelItemCount() && !found; ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->text(0) != path.front()) continue;
        for (int level = 1; item && level < path.size(); ++level) {
          QTreeWidgetItem* child = nullptr;
          for (int c = 0; c < item->childCount() && !child; ++c)
            if (item->child(c)->text(0) == path[level]) child = item->child(c);
          item = child;
        }
        // If the walk broke off, this is null, and the loop goes on to the next top-level item
        // with the same first text.
        found = item;
      }
    }
    if (!found) return Report("[window] no item \"" + Utf8(Q(action.text)) + "\" in " + action.object);
    // An item below a collapsed parent has no place on the screen, so the parents are opened up to
    // the root before its rectangle is asked for. If there is still none, the item is made current
    // without a click.
    for (QTreeWidgetItem* parent = found->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
    tree->scrollToItem(found);
    const QRect place = tree->visualItemRect(found);
    if (place.isValid()) {
      ClickOn(tree->viewport(), false, place.center());
    } else {
      tree->setCurrentItem(found);
    }
  }

  // The table and its cell; a report and an invalid cell when there is none.
  std::pair<QTableView*, QModelIndex> CellOf(QWidget* target, const DialogAction& action) {
    auto* table = qobject_cast<QTableView*>(target);
    if (!table) {
      Report("[window] " + action.object + " is no table");
      return {nullptr, {}};
    }
    const QModelIndex cell = CellIndexOf(table, action.row, action.column);
    if (!cell.isValid())
      Report("[window] no cell " + std::to_string(action.row) + " " + std::to_string(action.column) + " in " +
             action.object);
    return {table, cell};
  }

  void ClickCell(QWidget* target, const DialogAction& action) {
    const auto [table, cell] = CellOf(target, action);
    if (!cell.isValid()) return;
    // Item views put off their layout, so rows just added might not have their place yet. It is
    // laid out now and scrolled, so that visualRect() gives a place that can be clicked. The click
    // goes to the viewport, because that is the widget on which item views receive the mouse.
    table->doItemsLayout();
    table->scrollTo(cell);
    ClickOn(table->viewport(), action.ctrl, QRectF(table->visualRect(cell)).center());
  }

  void OpenButtonMenu(QWidget* target, const DialogAction& action) {
    auto* button = qobject_cast<QToolButton*>(target);
    if (!button || !button->menu()) return Report("[window] " + action.object + " is no tool button with a menu");
    if (!button->isEnabled()) return Report("[window] " + action.object + " is disabled");
    // showMenu() does not return until the menu has closed. The choice must be queued before this
    // step, otherwise OnMenuShown finds nothing and closes the menu.
    button->showMenu();
  }

  void DoubleClickCell(QWidget* target, const DialogAction& action) {
    const auto [table, cell] = CellOf(target, action);
    if (!cell.isValid()) return;
    table->doItemsLayout();
    table->scrollTo(cell);
    DoubleClickOn(table->viewport(), QRectF(table->visualRect(cell)).center());
  }

  void AnswerBox(QWidget* window, const std::string& name) {
    static const std::map<std::string, QMessageBox::StandardButton> kButtons = {
        {"yes", QMessageBox::Yes}, {"no", QMessageBox::No}, {"ok", QMessageBox::Ok}, {"cancel", QMessageBox::Cancel}};
    auto* box = qobject_cast<QMessageBox*>(window);
    const auto known = kButtons.find(name);
    // The button is looked up by its standard meaning and not by its caption, so a translated
    // message box is answered in the same way. A window that is no message box, an unknown name
    // and a button the box does not have all end in the same report.
    QAbstractButton* button = box && known != kButtons.end() ? box->button(known->second) : nullptr;
    if (!button) return Report("[window] no button " + name + " in the message box");
    button->click();
  }

  void EditCell(QWidget* target, const DialogAction& action) {
    const auto [table, cell] = CellOf(target, action);
    if (!cell.isValid()) return;
    table->doItemsLayout();  // rows just added are laid out at once, as the user sees them
    table->scrollTo(cell);
    // The edit is started by a double click, so a table whose edit triggers leave that out opens
    // no editor, and the step reports it.
    DoubleClickOn(table->viewport(), QRectF(table->visualRect(cell)).center());
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : table->findChildren<QLineEdit*>())
      if (edit->isVisible()) editor = edit;
    if (!editor) return Report("[window] the cell " + std::to_string(action.row) + " " + std::to_string(action.column) +
                               " of " + action.object + " opened no editor");
    QPointer<QLineEdit> guard(editor);
    TypeInto(editor, Q(action.text));
    // Return makes the view take over the text and close the editor. The guard leaves the key out
    // if the typing itself has already ended the edit and destroyed the field.
    if (guard) SendKey(guard, Qt::Key_Return, Qt::NoModifier);
    // The view commits the editor's text through a queued call: delivered now, as the user's
    // next step would find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    table->doItemsLayout();
  }

  // The check box of the row, as the list's style places it.
  static QPointF CheckBoxOf(QListWidget* list, QListWidgetItem* item) {
    // The option has to describe the item as one with a check mark and a text, because the style
    // derives the box's place from these features.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    option.checkState = item->checkState();
    return QRectF(list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list)).center();
  }

  void TickRow(QWidget* target, const DialogAction& action) {
    auto* list = qobject_cast<QListWidget*>(target);
    if (!list) return Report("[window] " + action.object + " is no list");
    int row = action.row;
    // A negative row means that the item is looked for by its text, and the first exact match is
    // used.
    if (row < 0) {
      const auto items = list->findItems(Q(action.text), Qt::MatchExactly);
      row = items.isEmpty() ? -1 : list->row(items.front());
    }
    QListWidgetItem* item = row >= 0 ? list->item(row) : nullptr;
    if (!item) return Report("[window] no item in " + action.object);
    // A click on the box toggles it, so an item that already has the wanted state must not be
    // clicked.
    if ((item->checkState() == Qt::Checked) == action.on) return;
    list->scrollToItem(item);
    QPointer<QListWidget> guard(list);
    ClickOn(list->viewport(), false, CheckBoxOf(list, item));
    // The click may have run a handler that rebuilt or deleted the list, so the list and the row
    // are looked up again before the outcome is checked. The report shows when an item did not
    // take the click, for instance because it is disabled.
    if (guard && guard->item(row) && (guard->item(row)->checkState() == Qt::Checked) != action.on)
      Report("[window] the tick of row " + std::to_string(row) + " in " + action.object + " did not change");
  }

  // Sends the four events of a double click: press, release, double click, release. The second
  // press arrives as the double-click event, as Qt delivers it, and the held buttons are empty in
  // both releases.
  static void DoubleClickOn(QWidget* target, QPointF centre) {
    const QPointF global = target->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, centre, global, Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(target, &event);
    }
  }

  static void ClickOn(QWidget* target, bool ctrl) { ClickOn(target, ctrl, ClickPoint(target)); }

  // Where a user clicks a widget: a check box or radio button on its box and caption (a click
  // beside a short caption of a wide button does nothing), any other widget in its middle.
  static QPointF ClickPoint(QWidget* target) {
    auto* button = qobject_cast<QAbstractButton*>(target);
    const bool radio = qobject_cast<QRadioButton*>(target) != nullptr;
    if (!button || (!radio && !qobject_cast<QCheckBox*>(target))) return QRectF(target->rect()).center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect area = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, button);
    // A style that gives no usable area for the button leaves the middle of the widget as the
    // place to click.
    return area.isValid() ? QRectF(area).center() : QRectF(target->rect()).center();
  }

  // The event carries the buttons held after it happened, so the press names the left button and
  // the release none. The position is given both in the widget's own coordinates and on the
  // screen, since a handler may read either.
  static void ClickOn(QWidget* target, bool ctrl, QPointF centre) {
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &release);
  }

  static void DoubleClickOn(QWidget* target) {
    // The focus is set explicitly, with the mouse as the reason, before the events are sent. A
    // full click then comes before the double-click event, so handlers of single clicks run too.
    target->setFocus(Qt::MouseFocusReason);
    ClickOn(target, false);
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent twice(QEvent::MouseButtonDblClick, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }

  // The right button pressed and released, then the context-menu request, as the window system
  // delivers them.
  static void RightClickOn(QWidget* target) {
    const QPoint centre = target->rect().center();
    const QPoint global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), QPointF(global), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), QPointF(global), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, global);
    QApplication::sendEvent(target, &menu);
  }

  // A press on the screen beside the window goes to the widget that grabs the mouse, else to the
  // window itself, as a pop-up sees it.
  static void PressOutsideOf(QWidget* window) {
    QWidget* receiver = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : window;
    // The point lies 20 pixels to the left of and above the frame's corner: for a frame at 100, 80
    // it is 80, 60. In the window's own coordinates it is negative, by which a pop-up can tell
    // that the press fell outside.
    const QPoint global = window->frameGeometry().topLeft() - QPoint(20, 20);
    const QPointF local = QPointF(receiver->mapFromGlobal(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    if (!receiver->isVisible()) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(receiver, &release);
  }

  bool installed_ = false;
};

// Installs the filter at once if the application exists already; otherwise the set-up waits for
// the next Expect or for a queued menu or file answer.
HostDialogs::HostDialogs() : player_(std::make_unique<Player>()) { player_->Install(); }
HostDialogs::~HostDialogs() = default;

// Begins a script, and the action methods called after it fill it until the next Expect. The
// window is named by class or object name. Without actions, a modal window is rejected as soon as
// it appears.
void HostDialogs::Expect(const std::string& window) {
  player_->Install();
  player_->scripts.push_back({window, {}});
}

void HostDialogs::Add(DialogAction action) {
  // With no script pending, for instance because the last one was already taken by a shown window,
  // the action opens a new one for a window called QDialog. An action added late does not reach a
  // script that is already playing.
  if (player_->scripts.empty()) player_->scripts.push_back({"QDialog", {}});
  player_->scripts.back().actions.push_back(std::move(action));
}

namespace {
// Sets what each action has; the callers fill in the fields their kind needs, and the others keep
// the defaults of DialogAction.
DialogAction Make(DialogAction::Kind kind, const std::string& object = {}) {
  DialogAction action;
  action.kind = kind;
  action.object = object;
  return action;
}
}  // namespace

void HostDialogs::Type(const std::string& object, const std::wstring& text) {
  DialogAction action = Make(DialogAction::Kind::Type, object);
  action.text = text;
  Add(std::move(action));
}
void HostDialogs::Choose(const std::string& object, const std::wstring& text) {
  DialogAction action = Make(DialogAction::Kind::Choose, object);
  action.text = text;
  Add(std::move(action));
}
// Shares its kind with Choose. ChooseItem looks at the row first, so a row of zero or more is what
// makes the difference.
void HostDialogs::ChooseRow(const std::string& object, int row) {
  DialogAction action = Make(DialogAction::Kind::Choose, object);
  action.row = row;
  Add(std::move(action));
}
void HostDialogs::Check(const std::string& object, bool on) {
  DialogAction action = Make(DialogAction::Kind::Check, object);
  action.on = on;
  Add(std::move(action));
}
void HostDialogs::Click(const std::string& object, bool ctrl) {
  DialogAction action = Make(DialogAction::Kind::Click, object);
  action.ctrl = ctrl;
  Add(std::move(action));
}
void HostDialogs::Key(const std::string& object, const std::string& key) {
  DialogAction action = Make(DialogAction::Kind::Key, object);
  action.key = key;
  Add(std::move(action));
}
void HostDialogs::DoubleClick(const std::string& object) { Add(Make(DialogAction::Kind::DoubleClick, object)); }
void HostDialogs::RightClick(const std::string& object) { Add(Make(DialogAction::Kind::RightClick, object)); }
void HostDialogs::PressOutside() { Add(Make(DialogAction::Kind::PressOutside)); }
// Queues the choice when the script reaches this step, whereas QueueMenuChoice queues it right
// away, for a menu that opens outside a script. Both end up in one queue and are used in the order
// of arrival.
void HostDialogs::Menu(const std::wstring& text) {
  DialogAction action = Make(DialogAction::Kind::Menu);
  action.text = text;
  Add(std::move(action));
}
void HostDialogs::Resize(int width, int height) {
  DialogAction action = Make(DialogAction::Kind::Resize);
  action.width = width;
  action.height = height;
  Add(std::move(action));
}
void HostDialogs::QueueMenuChoice(const std::wstring& text) {
  player_->Install();
  player_->menuChoices.push_back(text);
}
void HostDialogs::Print(const std::string& object) { Add(Make(DialogAction::Kind::Print, object)); }
void HostDialogs::PrintList(const std::string& object) { Add(Make(DialogAction::Kind::PrintList, object)); }
void HostDialogs::Link(const std::string& label) { Add(Make(DialogAction::Kind::Link, label)); }
void HostDialogs::ClickCell(const std::string& table, int row, int column, bool ctrl) {
  DialogAction action = Make(DialogAction::Kind::ClickCell, table);
  action.row = row;
  action.column = column;
  action.ctrl = ctrl;
  Add(std::move(action));
}
void HostDialogs::MenuButton(const std::string& object) { Add(Make(DialogAction::Kind::MenuButton, object)); }
void HostDialogs::DoubleClickCell(const std::string& table, int row, int column) {
  DialogAction action = Make(DialogAction::Kind::DoubleClickCell, table);
  action.row = row;
  action.column = column;
  Add(std::move(action));
}
// The action has no object name, so its target is the window itself, which has to be the message
// box.
void HostDialogs::AnswerBox(const std::string& button) {
  DialogAction action = Make(DialogAction::Kind::AnswerBox, "");
  action.key = button;
  Add(std::move(action));
}
void HostDialogs::EditCell(const std::string& table, int row, int column, const std::wstring& text) {
  DialogAction action = Make(DialogAction::Kind::EditCell, table);
  action.row = row;
  action.column = column;
  action.text = text;
  Add(std::move(action));
}
// The text matters just for a negative row; otherwise the row alone picks the item.
void HostDialogs::Tick(const std::string& list, int row, const std::wstring& text, bool on) {
  DialogAction action = Make(DialogAction::Kind::Tick, list);
  action.row = row;
  action.text = text;
  action.on = on;
  Add(std::move(action));
}
void HostDialogs::Snapshot(const std::string& name) {
  DialogAction action = Make(DialogAction::Kind::Snapshot);
  action.text = QString::fromStdString(name).toStdWString();
  Add(std::move(action));
}
// The function runs when the script is played and not here, so whatever it captures by reference
// must still exist then.
void HostDialogs::Call(std::function<void(QWidget&)> call) {
  DialogAction action = Make(DialogAction::Kind::Call);
  action.call = std::move(call);
  Add(std::move(action));
}
void HostDialogs::Accept() { Add(Make(DialogAction::Kind::Accept)); }
void HostDialogs::Reject() { Add(Make(DialogAction::Kind::Reject)); }
bool HostDialogs::HasPendingScripts() const { return !player_->scripts.empty(); }

// Gives the window names of the scripts that no window took, in the order they were queued, and
// empties the queue so that they cannot match a window of a later step.
std::vector<std::string> HostDialogs::DropPendingScripts() {
  std::vector<std::string> windows;
  for (const auto& script : player_->scripts) windows.push_back(script.window);
  player_->scripts.clear();
  return windows;
}

// The list grows whenever a window is shown, which may move its elements. A reference to a single
// entry should therefore not be kept while windows can still open.
const std::vector<ShownWindow>& HostDialogs::Windows() const { return player_->windows; }

std::vector<OpenWindow> HostDialogs::OpenModelessWindows() const {
  std::vector<OpenWindow> open;
  for (const QPointer<QWidget>& window : player_->modeless) {
    if (!window || !window->isVisible()) continue;
    // Listing the windows thus also rewrites their picture files, although the method is const:
    // the player is held by pointer and may be changed.
    player_->RetakeModelessPicture(window);
    OpenWindow shown;
    shown.className = window->metaObject()->className();
    shown.title = Wide(window->windowTitle());
    // The text is put together from the window's non-empty labels, one per line, in the order in
    // which Qt finds the children. Other widgets, such as fields or lists, do not appear in it.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      if (!shown.text.empty()) shown.text += L"\n";
      shown.text += Wide(label->text());
    }
    shown.x = window->pos().x();
    shown.y = window->pos().y();
    shown.width = window->width();
    shown.height = window->height();
    open.push_back(shown);
  }
  return open;
}

ScreenGeometry HostDialogs::Screen() const {
  // A geometry that was set goes before the real screen. Otherwise the primary screen's available
  // area is used, which leaves out task bars and the like; without a screen a default geometry is
  // returned.
  if (player_->screenSet) return player_->screen;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return {};
  const QRect available = primary->availableGeometry();
  return {available.x(), available.y(), available.width(), available.height()};
}

void HostDialogs::SetScreen(const ScreenGeometry& screen) {
  player_->screen = screen;
  player_->screenSet = true;
}
const std::vector<std::wstring>& HostDialogs::Printed() const { return player_->printed; }
// An empty folder turns pictures and the text tables off. The run name goes in front of the
// numbered pictures and names the table; without it the pictures start with their number and the
// table is called windows.tsv.
void HostDialogs::SetPictureFolder(const std::filesystem::path& folder, const std::string& runName) {
  player_->pictureFolder = folder;
  player_->runName = runName;
}
void HostDialogs::SetReport(std::function<void(const std::string&)> report) { player_->report = std::move(report); }

QWidget* HostDialogs::MainWindow() {
  // The window is made at the first request and once only, since Qt allows no widget without an
  // application; before that the result is null. The player owns it, so callers must not delete
  // it.
  if (!player_->mainWindow && QCoreApplication::instance()) {
    player_->mainWindow = std::make_unique<QWidget>();
    player_->mainWindow->setObjectName("VeltraMainWindow");
    player_->mainWindow->setWindowTitle("Veltra");
    player_->mainWindow->resize(1024, 768);
  }
  return player_->mainWindow.get();
}

uintptr_t HostDialogs::MainWindowHandle() {
  QWidget* window = MainWindow();
  // winId() makes Qt create the native window if it has none yet, so asking for the handle has
  // that effect too. Zero stands for no window.
  return window ? static_cast<uintptr_t>(window->winId()) : 0;
}

bool HostDialogs::MainWindowEnabled() const { return player_->mainWindowEnabled; }
void HostDialogs::SetMainWindowEnabled(bool enabled) { player_->mainWindowEnabled = enabled; }
int HostDialogs::PrepareCalls() const { return player_->prepareCalls; }
void HostDialogs::CountPrepareCall() { ++player_->prepareCalls; }

// This queue and the similar ones below are emptied from the front by the matching Next method, so
// answers are used in the order they were queued.
void HostDialogs::QueueSignChoice(SignChoice choice) { player_->signChoices.push_back(std::move(choice)); }
void HostDialogs::QueueTextChoice(const std::wstring& text) { player_->textChoices.push_back(text); }
void HostDialogs::QueueTextAnswer(const std::wstring& text) { player_->textAnswers.push_back(text); }
void HostDialogs::QueueSpecialTextChoice(bool confirmed, const std::wstring& text) {
  player_->specialTextChoices.emplace_back(confirmed, text);
}
void HostDialogs::QueueColorChoice(bool confirmed, uint32_t color) { player_->colorChoices.emplace_back(confirmed, color); }
void HostDialogs::QueueTextEdit(bool accepted, const std::wstring& text) { player_->textEdits.emplace_back(accepted, text); }
void HostDialogs::QueueMaterialChoice(MaterialChoice choice) { player_->materialChoices.push_back(std::move(choice)); }
const std::vector<UtilityCall>& HostDialogs::UtilityCalls() const { return player_->utilityCalls; }
void HostDialogs::QueueFileDialog(FileDialogAnswer answer) {
  // The same queue serves file dialogs that are really shown and the choices made through
  // NextFileChoice. Answers must be queued in the order in which the two will ask for them.
  player_->Install();
  player_->fileAnswers.push_back(std::move(answer));
}
const std::vector<FileDialogCall>& HostDialogs::FileDialogs() const { return player_->fileDialogs; }
void HostDialogs::RecordUtilityCall(UtilityCall call) { player_->utilityCalls.push_back(std::move(call)); }

namespace {
template <class T>
bool PopFront(std::deque<T>& queue, T& value) {
  // On an empty queue the value is left as the caller made it. That starting value is thus the
  // answer when nothing is queued, for instance a pair with false, which counts as cancelled.
  if (queue.empty()) return false;
  value = std::move(queue.front());
  queue.pop_front();
  return true;
}
}  // namespace

SignChoice HostDialogs::NextSignChoice(const std::string& kind, uintptr_t parent) {
  SignChoice choice;
  PopFront(player_->signChoices, choice);
  // The third field notes whether the caller gave the main window as its parent. A zero handle is
  // tested first, so that such a call does not cause the main window to be created just for the
  // comparison.
  player_->utilityCalls.push_back({kind, {}, parent != 0 && parent == MainWindowHandle(), choice.confirmed});
  return choice;
}

std::wstring HostDialogs::NextTextChoice(const std::wstring& caption, uintptr_t parent) {
  std::wstring text;
  PopFront(player_->textChoices, text);
  // Text choices have no flag of their own: an empty text is what cancelling looks like, both to
  // the caller and in this record. NextTextAnswer keeps to the same rule.
  player_->utilityCalls.push_back({"text", caption, parent != 0 && parent == MainWindowHandle(), !text.empty()});
  return text;
}

std::wstring HostDialogs::NextTextAnswer(const std::wstring& prompt, uintptr_t parent) {
  std::wstring text;
  PopFront(player_->textAnswers, text);
  player_->utilityCalls.push_back({"question", prompt, parent != 0 && parent == MainWindowHandle(), !text.empty()});
  return text;
}

bool HostDialogs::NextSpecialTextChoice(std::wstring& text, uintptr_t parent) {
  std::pair<bool, std::wstring> choice{false, {}};
  PopFront(player_->specialTextChoices, choice);
  // The caller's text is replaced only on a confirmed choice, so after a cancelled one it still
  // holds what was passed in. NextColorChoice treats the colour in the same way.
  if (choice.first) text = choice.second;
  player_->utilityCalls.push_back({"special-text", {}, parent != 0 && parent == MainWindowHandle(), choice.first});
  return choice.first;
}

bool HostDialogs::NextColorChoice(const std::wstring& caption, uint32_t& color, uintptr_t parent) {
  std::pair<bool, uint32_t> choice{false, 0};
  PopFront(player_->colorChoices, choice);
  if (choice.first) color = choice.second;
  player_->utilityCalls.push_back({"colour", caption, parent != 0 && parent == MainWindowHandle(), choice.first});
  return choice.first;
}

bool HostDialogs::NextTextEdit(std::wstring& text, uintptr_t parent) {
  std::pair<bool, std::wstring> edit{false, {}};
  PopFront(player_->textEdits, edit);
  // Recorded before the text is replaced, so that the call shows the text the library handed over
  // and not the answer.
  player_->utilityCalls.push_back({"text-edit", text, parent != 0 && parent == MainWindowHandle(), edit.first});
  if (edit.first) text = edit.second;
  return edit.first;
}

// Gives one entry per open window, such as: [window] InfoForm "Info" at 10,20 size 300x200:
// followed by its label texts. As it goes through OpenModelessWindows, it also refreshes the
// pictures of these windows.
std::string DescribeModelessWindows(const HostDialogs& dialogs) {
  const std::vector<OpenWindow> open = dialogs.OpenModelessWindows();
  if (open.empty()) return "  [windows] none open";
  std::string text;
  for (const OpenWindow& window : open) {
    if (!text.empty()) text += "\n";
    text += "  [window] " + window.className + " \"" + Utf8(Q(window.title)) + "\" at " + std::to_string(window.x) +
            "," + std::to_string(window.y) + " size " + std::to_string(window.width) + "x" +
            std::to_string(window.height) + ": " + Utf8(Q(window.text));
  }
  return text;
}

std::filesystem::path HostDialogs::NextFileChoice(const std::wstring& title, const std::wstring& filter) {
  FileDialogAnswer answer;
  PopFront(player_->fileAnswers, answer);
  FileDialogCall call;
  call.caption = title;
  call.filter = filter;
  // Just an answer of the kind Path gives a file. With the other kinds the path stays empty, which
  // is reported as cancelled and returned as such. Unlike AnswerFileDialog, this opens no dialog
  // and creates no folder.
  if (answer.kind == FileDialogAnswer::Kind::Path) call.answer = answer.path;
  player_->fileDialogs.push_back(call);
  player_->Report("[file-dialog] \"" + Utf8(Q(title)) + "\" (" + Utf8(Q(filter)) +
                  "): " + (call.answer.empty() ? std::string("cancelled") : call.answer.filename().string()));
  return call.answer;
}

MaterialChoice HostDialogs::NextMaterialChoice(uintptr_t parent) {
  MaterialChoice choice;
  PopFront(player_->materialChoices, choice);
  // The name is taken from the answer, since the caller passes none; it is recorded even when the
  // choice is not confirmed.
  player_->utilityCalls.push_back({"material", choice.name, parent != 0 && parent == MainWindowHandle(), choice.confirmed});
  return choice;
}

void HostDialogs::QueueLibraryChoice(LibraryChoice choice) { player_->libraryChoices.push_back(std::move(choice)); }

LibraryChoice HostDialogs::NextLibraryChoice(const std::wstring& caption, const std::wstring& libraryPath,
                                             const std::wstring& initialName, int32_t filter) {
  LibraryChoice choice;
  PopFront(player_->libraryChoices, choice);
  const bool chosen = choice.kind != LibraryChoice::Kind::Cancel;
  // The record joins the library's path and the initial name with a bar between them. The parent
  // field is false because this method is given no parent to compare.
  player_->utilityCalls.push_back({"library-choice", libraryPath + L" | " + initialName, false, chosen});
  // The report shows just the file name of the library, so its lines do not depend on the folder
  // the library lies in.
  const std::string library = std::filesystem::path(Utf8(Q(libraryPath))).filename().string();
  player_->Report("[library-choice] \"" + Utf8(Q(caption)) + "\" " + library + " from \"" + Utf8(Q(initialName)) +
                  "\" filter " + std::to_string(filter) + ": " +
                  (chosen ? Utf8(Q(choice.entry)) : std::string("cancelled")));
  return choice;
}

}  // namespace veltra
