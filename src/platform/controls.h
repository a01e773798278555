#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "common/text_rows.h"
#include "platform/line_breaking.h"

// Controls with the behaviour the windows rely on: writing Text from code runs the Change handler
// at once, only when the text differs; selecting a list row from code runs Click; focus, key and
// mouse events reach named handlers.
namespace kestrin {

enum class Alignment { Left, Right, Center };

using Handler = std::function<void()>;
// KeyAscii in/out: set it to 0 to discard the key.
using KeyPressHandler = std::function<void(int& keyAscii)>;
// Button: 1 left, 2 right, 4 middle; shift state as a bit set; position in twips.
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

// Helpers shared by the controls.
void setFontName(QWidget* w, const QString& name);
void setFontSize(QWidget* w, double points);
void setFontBold(QWidget* w, bool bold);
void setFontItalic(QWidget* w, bool italic);
// The three font properties a form sets on most of its labels and boxes, in one call.
void setControlFont(QWidget* w, const QString& name, double points, bool bold = false);
void setGeometryTwips(QWidget* w, int left, int top, int width, int height);

// Common handler slots of every control.
struct ControlEvents {
    Handler Click, DblClick, GotFocus, LostFocus, Change;
    KeyPressHandler KeyPress;
    // MouseMove gives the buttons held down as the button bit set (0 for none).
    MouseHandler MouseDown, MouseUp, MouseMove;
};

class Label : public QLabel, public ControlEvents {
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& c);  // runs Change when the caption differs
    void setAlignment(Alignment a);
    // Sizes the label to its caption, keeping its top-left corner (and its right edge when
    // right-aligned).
    void setAutoSize(bool on);
    // Keeps a one-line caption `pixels` clear of each side of the label: a caption too wide for
    // what is left is drawn cut short with "…". Caption() keeps the whole text.
    void setElideInset(int pixels);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void fitMarkMargin();
    bool autoSize_ = false;
    Alignment align_ = Alignment::Left;
    int markMargin_ = 0;   // left margin kept for marks that reach left of the caption
    int elideInset_ = -1;  // no eliding
};

class PictureBox : public QLabel, public ControlEvents {
public:
    explicit PictureBox(QWidget* parent);
    // Loads a picture from a file; a missing or unreadable file leaves the box empty.
    bool LoadPicture(const QString& path);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class CommandButton : public QPushButton, public ControlEvents {
public:
    CommandButton(QWidget* parent, const QString& caption);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

protected:
    // Enter presses the button that has the focus, whatever the window's default button.
    void keyPressEvent(QKeyEvent* e) override;
};

// One-line edit that, in a coding font, keeps a left margin for the marks that reach left of the
// text's first character, and draws them there.
class MarkMarginLineEdit : public QLineEdit {
public:
    explicit MarkMarginLineEdit(QWidget* parent);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void fitMarkMargin();
    int markMargin_ = 0;  // left text margin kept for marks that reach left of the text
};

// One-line text box.
class TextBox : public MarkMarginLineEdit, public ControlEvents {
public:
    explicit TextBox(QWidget* parent);
    QString Text() const { return text(); }
    void setText(const QString& t);  // runs Change when the text differs
    void setAlignment(Alignment a);
    QString SelText() const { return selectedText(); }
    // Whether text pasted or dropped into the box goes through its KeyPress handler, each character
    // as if typed, so that only what the handler lets through is inserted. Off unless a window
    // turns it on for a box; without a KeyPress handler nothing is filtered.
    void setPasteFiltered(bool on) { pasteFiltered_ = on; }
    bool filtersPaste() const { return pasteFiltered_ && KeyPress; }
    // Inserts text as a paste does, through the filter when the box has it.
    void pasteText(const QString& t);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool focusAway_ = false;  // the window went inactive while the box had the focus
    bool pasteFiltered_ = false;
};

// Multi-line text box (the original rich-text control and multi-line edit): plain text, one
// font for the whole text, an alignment, a right-to-left flag that never reorders characters.
class RichTextBox : public QTextEdit, public ControlEvents {
public:
    explicit RichTextBox(QWidget* parent);
    // The text as last written, line ends included; after the user edits it, the document's text
    // with CR LF line ends.
    QString Text() const;
    void setText(const QString& t);  // runs Change when the text differs
    QString FontName() const { return font().family(); }
    void setFontName(const QString& name);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    Alignment alignment() const { return align_; }
    void setAlignment(Alignment a);
    bool RightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool on);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { setToolTip(t); }
    QString SelText() const;
    void setSelText(const QString& t);
    int SelStart() const;  // 0-based
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int len);
    // Selects the run of characters between blanks around a 0-based position, as a double-click
    // does.
    void selectRunAt(int pos);
    // The 0-based position in Text() of the character under a point of the box (pixels, in the
    // coordinates of its mouse events), or -1 when the point is over no character.
    int CharFromPos(QPoint p);
    // For a box its window never shows: the text written from code goes into the document only
    // when the box is first painted, focused, clicked or its selection or a position is asked for.
    // Text() has it at once; QTextEdit's own calls see it only after one of these.
    void setDocumentDeferred(bool on);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // The document's options; with `wholeText`, every block and character of the text too.
    void applyFormat(bool wholeText = true);
    // Text stored in display order and read from the right wraps from its right end: the line
    // holding the end of the stored text comes first. The document then holds the lines in that
    // order; `segments_` maps document positions back to positions in the text as written.
    bool wrapsFromRight() const;
    // Text written in a coding font, and text that wraps from the right, is cut into lines here,
    // at blanks only.
    bool wrapsAtBlanks() const;
    void layoutText();
    // Lays out text whose layout was deferred.
    void layoutPending() const;
    int toStored(int documentPos) const;
    int toDocument(int storedPos) const;
    std::vector<TextSegment> segments_;
    Alignment align_ = Alignment::Left;
    bool rightToLeft_ = false;
    bool focusAway_ = false;  // the window went inactive while the box had the focus
    bool settingText_ = false;
    QString text_;
    bool textWritten_ = false;
    bool layingOut_ = false;  // the text laid out is being set
    int laidOutWidth_ = -1;   // the viewport width the lines were cut for
    bool deferred_ = false;   // text written from code is laid out when first needed
    bool pending_ = false;    // text written from code awaits its layout
    // The settings text written from code was last laid out with (valid until the text changes).
    bool laidOut_ = false;
    QFont laidOutFont_;
    Alignment laidOutAlign_ = Alignment::Left;
    bool laidOutRightToLeft_ = false;
    bool keepsLayout();
    void typeInBoxFont();
};

// Editable combo box: an edit text that can differ from every item of its list.
class ComboBox : public QComboBox, public ControlEvents {
public:
    explicit ComboBox(QWidget* parent);
    QString Text() const { return currentText(); }
    void setText(const QString& t);     // runs Change when the text differs
    void AddItem(const QString& item);  // appends to the list; the edit text stays as it is
    void Clear();                       // every item and the edit text
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i);  // selects a row and runs Click
    QString List(int i) const { return itemText(i); }
    Handler DropDown;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showPopup() override;

private:
    bool hasFocus_ = false;
    bool focusAway_ = false;  // the window went inactive while the box had the focus
};

class ListBox : public QListWidget, public ControlEvents {
public:
    explicit ListBox(QWidget* parent);
    void AddItem(const QString& item);
    void addItems(const QStringList& items);
    void addRows(TextRows&& rows);  // the same as addItems, for rows kept back to back
    void Clear();
    int ListCount() const { return count() + int(pending_.size()); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);  // selects a row and runs Click
    QString List(int i) const;
    QString Text() const;  // the selected row's text
    // For a list its window never shows: rows added from code are kept as text and become items of
    // the list only when it is first painted, focused, clicked, sent a key or a row is selected.
    // The methods above count them at once; QListWidget's own calls see them only after one of these.
    void setRowsDeferred(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // Makes the rows kept as text items of the list.
    void addPendingRows() const;
    bool deferred_ = false;
    TextRows pending_;  // rows after the list's items, not yet items
};

// Check boxes and option buttons draw a caption too wide for the room they have in view (their
// width, cut by their container's edge) a little condensed rather than cut off.
class CheckBox : public QCheckBox, public ControlEvents {
public:
    CheckBox(QWidget* parent, const QString& caption);
    bool Value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }

protected:
    void paintEvent(QPaintEvent* e) override;
};

class OptionButton : public QRadioButton, public ControlEvents {
public:
    OptionButton(QWidget* parent, const QString& caption);
    bool Value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A window timer: Interval in ms, Enabled starts and stops it; the handler is a named method of
// its window, which tests call directly.
class Timer : public QObject {
public:
    Timer(QObject* parent, int intervalMs, bool enabled, Handler onTimer);
    int Interval() const { return timer_.interval(); }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

private:
    QTimer timer_;
    bool enabled_ = false;
    Handler onTimer_;
};

}  // namespace kestrin
