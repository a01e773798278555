#include "platform/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/legacy_fonts.h"
#include "platform/line_breaking.h"
#include "platform/menu.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// The helpers that run a control's handler pass on where they were called from, which names the
// control's event in a fault's log.
void fire(const Handler& h, StepSite where = StepSite::here()) {
    if (h) runStep(h, where);
}

void fireMouse(const MouseHandler& h, QMouseEvent* e, StepSite where = StepSite::here()) {
    if (!h) return;
    int button = e->button() == Qt::LeftButton     ? 1
                 : e->button() == Qt::RightButton  ? 2
                 : e->button() == Qt::MiddleButton ? 4
                                                   : 0;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    QPoint p = e->position().toPoint();
    runStep([&] { h(button, shift, toTwips(p.x()), toTwips(p.y())); }, where);
}

// A move reports the buttons held down rather than one button.
void fireMouseMove(const MouseHandler& h, QMouseEvent* e, StepSite where = StepSite::here()) {
    if (!h) return;
    int buttons = 0;
    if (e->buttons() & Qt::LeftButton) buttons |= 1;
    if (e->buttons() & Qt::RightButton) buttons |= 2;
    if (e->buttons() & Qt::MiddleButton) buttons |= 4;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    QPoint p = e->position().toPoint();
    runStep([&] { h(buttons, shift, toTwips(p.x()), toTwips(p.y())); }, where);
}

// The KeyAscii of a key press, or -1 when the key produces no character (arrows, Delete...).
int keyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Delete:
            return -1;  // an editing key, though X11 gives it the text DEL
        default:
            break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return -1;
    // A character outside Windows-1252 reaches the handler as "?", as the ANSI conversion gives it;
    // left unchanged, the key still types its own character.
    if (t.size() != 1 || !cp1252::hasByte(t[0])) return '?';
    return static_cast<unsigned char>(cp1252::toByte(t[0]));
}

// Runs the KeyPress handler. Returns false when the key goes on unchanged; otherwise it has been
// handled here: discarded (KeyAscii set to 0), or replaced by the character of the new KeyAscii,
// which `deliver` hands to the control.
bool handleKeyPress(const KeyPressHandler& h, QKeyEvent* e, const std::function<void(QKeyEvent*)>& deliver,
                    StepSite where = StepSite::here()) {
    if (!h) return false;
    const int ascii = keyAsciiOf(e);
    if (ascii < 0) return false;
    int k = ascii;
    runStep([&] { h(k); }, where);
    if (k == 0) {
        e->accept();
        return true;
    }
    if (k == ascii || k < 0 || k > 255) return false;
    QKeyEvent replacement(QEvent::KeyPress, k == 8 ? int(Qt::Key_Backspace) : 0, e->modifiers(),
                          QString(cp1252::toChar(static_cast<unsigned char>(k))));
    deliver(&replacement);
    return true;
}

Qt::Alignment qtAlign(Alignment a) {
    switch (a) {
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case Alignment::Center:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

// Focus that only goes away and comes back is no focus change for the handlers: a menu or list
// that opens over the control, or its window going inactive and active again (another window or
// a message box in front). The control keeps the focus meanwhile, as far as its window goes.
bool focusArrives(Qt::FocusReason reason, bool& away) {
    const bool back = reason == Qt::PopupFocusReason || (reason == Qt::ActiveWindowFocusReason && away);
    away = false;
    return !back;
}

bool focusLeaves(Qt::FocusReason reason, bool& away) {
    if (reason == Qt::PopupFocusReason) return false;
    away = reason == Qt::ActiveWindowFocusReason;
    return !away;
}

// Text that reaches a box with a key filter by pasting or dropping: each character goes through
// the filter as a typed key would; control characters (line ends, tabs) are left out.
QString filteredText(const KeyPressHandler& h, const QString& text) {
    if (!h) return text;
    QString out;
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127) continue;
        const int ascii = cp1252::hasByte(c) ? static_cast<unsigned char>(cp1252::toByte(c)) : '?';
        int k = ascii;
        runStep([&] { h(k); });
        if (k == ascii)
            out += c;
        else if (k >= 32 && k <= 255)
            out += cp1252::toChar(static_cast<unsigned char>(k));
    }
    return out;
}

// The edit menu of a one-line box, in French; `paste` inserts the clipboard's text.
void showEditMenu(QLineEdit* edit, const QPoint& globalPos, const std::function<void()>& paste) {
    QMenu menu(edit);
    const bool editable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText();
    auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled,
                   const std::function<void()>& run) {
        // A key the window's menu takes does something else here: no hint for it.
        const QKeySequence keys(key);
        const QString shortcut =
            menuShortcutTakes(*edit->window(), keys) ? QString() : keys.toString(QKeySequence::NativeText);
        QAction* a = menu.addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, edit, run);
    };
    add(u"&Annuler"_s, QKeySequence::Undo, editable && edit->isUndoAvailable(), [edit] { edit->undo(); });
    add(u"&Rétablir"_s, QKeySequence::Redo, editable && edit->isRedoAvailable(), [edit] { edit->redo(); });
    menu.addSeparator();
    add(u"Co&uper"_s, QKeySequence::Cut, editable && selected, [edit] { edit->cut(); });
    add(u"&Copier"_s, QKeySequence::Copy, selected, [edit] { edit->copy(); });
    add(u"C&oller"_s, QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        paste);
    add(u"&Supprimer"_s, QKeySequence::UnknownKey, editable && selected, [edit] { edit->del(); });
    menu.addSeparator();
    add(u"&Tout sélectionner"_s, QKeySequence::SelectAll, !edit->text().isEmpty(),
        [edit] { edit->selectAll(); });
    menu.exec(globalPos);
}

// The coding fonts draw a mark over the character before it in the stored order, so a mark that
// begins a line (a breathing before a capital) reaches left of the line's start. A left margin as
// wide as the font's farthest reach keeps it inside the box.
int markOverhang(const QFont& f) { return int(std::ceil(std::max(0.0, -QFontMetricsF(f).minLeftBearing()))); }

// The left margin a box keeps for such marks: only the coding fonts draw them there, so boxes in
// the usual faces keep their text where it was.
int codingMarkMargin(const QFont& f) {
    return isLegacyFontFamily(QFontInfo(f).family()) ? markOverhang(f) : 0;
}

// Draws list rows as `inner` does (the plain item delegate when there is none). In a coding font
// the row's text moves right by the reach of the marks that may begin it: the row clips what it
// draws, and would cut them at its left edge.
class MarkMarginDelegate : public QStyledItemDelegate {
public:
    explicit MarkMarginDelegate(QObject* parent, QAbstractItemDelegate* inner = nullptr)
        : QStyledItemDelegate(parent), inner_(inner) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const int m = codingMarkMargin(opt.font);
        if (m == 0 || opt.text.isEmpty()) {
            if (inner_)
                inner_->paint(p, option, index);
            else
                QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The row without its text, as the style draws it; then the text, where the style would
        // put it, moved right.
        const QWidget* w = opt.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        const QString text = opt.text;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        textRect.adjust(textMargin + m, 0, -textMargin, 0);
        QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                          : QPalette::Inactive;
        p->save();
        p->setFont(opt.font);
        p->setPen(opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QString shown = QFontMetrics(opt.font).elidedText(text, opt.textElideMode, textRect.width());
        p->drawText(textRect,
                    int(QStyle::visualAlignment(opt.direction, opt.displayAlignment)) | Qt::TextSingleLine,
                    shown);
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = inner_ ? inner_->sizeHint(option, index) : QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        s.rwidth() += codingMarkMargin(opt.font);
        return s;
    }

private:
    QAbstractItemDelegate* inner_;
};

// The width of a control left in view by its container, whose edge may cut it.
int widthInView(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent ? std::min(w->width(), parent->width() - w->x()) : w->width();
}

// Draws a check box or option button whose caption is wider than the room it has in view with
// its font condensed just enough (to 75% at most): our faces are wider than those the window
// layouts were drawn for. Returns false, drawing nothing, when the caption fits.
bool paintCondensedCaption(QAbstractButton* b, QStyle::ControlElement control, QStyle::SubElement contents,
                           QStyleOptionButton opt) {
    const QRect text = b->style()->subElementRect(contents, &opt, b);
    const int room = widthInView(b) - text.left() - 2;  // a little air before the edge
    auto needed = [&](const QFont& f) {
        return QFontMetrics(f).size(Qt::TextShowMnemonic, opt.text).width();
    };
    QFont font = b->font();
    if (opt.text.isEmpty() || needed(font) <= room) return false;
    for (int stretch = 95; stretch >= 75; stretch -= 5) {
        font.setStretch(stretch);
        if (needed(font) <= room) break;
    }
    QStylePainter p(b);
    p.setFont(font);
    opt.fontMetrics = QFontMetrics(font);
    p.drawControl(control, opt);
    return true;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

}  // namespace

void setFontName(QWidget* w, const QString& name) {
    QFont f = w->font();
    f.setFamilies({name});
    w->setFont(f);
}

void setFontSize(QWidget* w, double points) {
    if (points <= 0) return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

void setControlFont(QWidget* w, const QString& name, double points, bool bold) {
    setFontName(w, name);
    setFontSize(w, points);
    if (bold) setFontBold(w, true);
}

void setFontBold(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

void setFontItalic(QWidget* w, bool italic) {
    QFont f = w->font();
    f.setItalic(italic);
    w->setFont(f);
}

void setGeometryTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twRect(left, top, width, height));
}

// ---- Label

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitMarkMargin();
}

void Label::fitMarkMargin() {
    const int m = codingMarkMargin(font());
    if (m == markMargin_) return;
    markMargin_ = m;
    QMargins margins = contentsMargins();
    margins.setLeft(m);
    setContentsMargins(margins);
}

void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitMarkMargin();
}

void Label::setElideInset(int pixels) {
    elideInset_ = pixels;
    update();
}

void Label::paintEvent(QPaintEvent* e) {
    if (elideInset_ >= 0 && !wordWrap()) {
        const QRect room = contentsRect().adjusted(elideInset_, 0, -elideInset_, 0);
        if (fontMetrics().horizontalAdvance(text()) > room.width()) {
            QPainter p(this);
            QStyleOption opt;
            opt.initFrom(this);
            const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
            style()->drawItemText(&p, room, int(alignment()), opt.palette, isEnabled(), shown,
                                  foregroundRole());
            return;
        }
    }
    if (markMargin_ == 0 || wordWrap() || buddy()) {
        QLabel::paintEvent(e);
        return;
    }
    // A one-line caption drawn as the label draws it, except that a caption wider than the label
    // is not cut at the margin: the marks that begin it stay in view.
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight |
                      Qt::TextDontClip;
    style()->drawItemText(&p, contentsRect(), flags, opt.palette, isEnabled(), text(), foregroundRole());
}

void Label::setCaption(const QString& c) {
    const bool changed = c != text();
    setText(c);
    if (autoSize_) setAutoSize(true);
    if (changed) fire(Change);
}

void Label::setAlignment(Alignment a) {
    align_ = a;
    QLabel::setAlignment(qtAlign(a) | Qt::AlignTop);
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (!on) return;
    QRect g = geometry();
    QSize s = sizeHint();
    if (align_ == Alignment::Right)
        setGeometry(g.right() + 1 - s.width(), g.top(), s.width(), s.height());
    else
        setGeometry(g.left(), g.top(), s.width(), s.height());
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    fire(DblClick);
}

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool PictureBox::LoadPicture(const QString& path) {
    QPixmap p;
    if (!path.isEmpty() && QFile::exists(path) && p.load(path)) {
        setPixmap(p);
        return true;
    }
    clear();
    return false;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(Click);
}

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// ---- TextBox

MarkMarginLineEdit::MarkMarginLineEdit(QWidget* parent) : QLineEdit(parent) { fitMarkMargin(); }

void MarkMarginLineEdit::fitMarkMargin() {
    const int m = codingMarkMargin(font());
    if (m == markMargin_) return;
    markMargin_ = m;
    QMargins margins = textMargins();
    margins.setLeft(m);
    setTextMargins(margins);
}

void MarkMarginLineEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitMarkMargin();
}

void MarkMarginLineEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (markMargin_ == 0 || echoMode() != QLineEdit::Normal || text().isEmpty() ||
        layoutDirection() != Qt::LeftToRight)
        return;
    // The box draws its text only right of its text margins. What reaches into the left margin
    // (the marks that begin the text) is drawn here, from the same place: the caret's rectangle,
    // centred on the caret, gives where the box has put the text after its scrolling.
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF caret = cursorRect();
    const QPointF origin(caret.center().x() - std::round(line.cursorToX(cursorPosition())), caret.top());

    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    const QMargins margins = textMargins();
    QPainter p(this);
    p.setClipRect(QRect(contents.left(), contents.top() + margins.top(), markMargin_,
                        contents.height() - margins.top() - margins.bottom()));
    p.setPen(frame.palette.text().color());
    layout.draw(&p, origin);
}

TextBox::TextBox(QWidget* parent) : MarkMarginLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { fire(Change); });
}

void TextBox::setText(const QString& t) {
    if (t == text()) return;
    QLineEdit::setText(t);
}

void TextBox::setAlignment(Alignment a) { QLineEdit::setAlignment(qtAlign(a)); }

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (focusArrives(e->reason(), focusAway_)) fire(GotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (focusLeaves(e->reason(), focusAway_)) fire(LostFocus);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (handleKeyPress(KeyPress, e, [this](QKeyEvent* k) { QLineEdit::keyPressEvent(k); })) return;
    if (filtersPaste() && e->matches(QKeySequence::Paste)) {
        e->accept();
        if (!isReadOnly()) pasteText(QGuiApplication::clipboard()->text());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::pasteText(const QString& t) {
    const QString kept = filtersPaste() ? filteredText(KeyPress, t) : t;
    if (!kept.isEmpty()) insert(kept);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection of the X11 desktop.
    if (e->button() == Qt::MiddleButton && filtersPaste() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        e->accept();
        if (!isReadOnly()) {
            deselect();
            pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    showEditMenu(this, e->globalPos(), [this] {
        if (filtersPaste())
            pasteText(QGuiApplication::clipboard()->text());
        else
            paste();
    });
}

void TextBox::dropEvent(QDropEvent* e) {
    if (!filtersPaste() || e->source() == this || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    QMimeData kept;
    kept.setText(filteredText(KeyPress, e->mimeData()->text()));
    QDropEvent filtered(e->position(), Qt::CopyAction, &kept, e->buttons(), e->modifiers());
    QLineEdit::dropEvent(&filtered);
    e->setDropAction(Qt::CopyAction);
    e->setAccepted(filtered.isAccepted());
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    fire(DblClick);
}

// ---- RichTextBox

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Moves without a button pressed reach MouseMove too.
    viewport()->setMouseTracking(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (settingText_) return;
        textWritten_ = false;
        laidOut_ = false;
        fire(Change);
    });
    applyFormat();
}

QString RichTextBox::Text() const {
    if (textWritten_) return text_;
    QString t = toPlainText();
    t.replace(u'\n', u"\r\n"_s);
    return t;
}

void RichTextBox::setText(const QString& t) {
    if (t == Text()) return;
    text_ = t;
    textWritten_ = true;
    segments_.clear();
    layoutText();
    fire(Change);
}

void RichTextBox::setFontName(const QString& name) {
    kestrin::setFontName(this, name);
    if (!keepsLayout()) layoutText();
}

void RichTextBox::setFontSize(double points) {
    kestrin::setFontSize(this, points);
    if (!keepsLayout()) layoutText();
}

void RichTextBox::setAlignment(Alignment a) {
    align_ = a;
    if (!keepsLayout()) layoutText();
}

void RichTextBox::setRightToLeft(bool on) {
    rightToLeft_ = on;
    if (!keepsLayout()) layoutText();
}

// A setter that left every setting the layout reads as it was, on text written from code and laid
// out since: laying it out again would give the same document, so only what a layout also does to
// the caret, its format and the undo history is done. (The layout resets the document's formats,
// which is most of the cost of a passage load's several font and alignment settings.)
bool RichTextBox::keepsLayout() {
    if (!laidOut_ || !textWritten_ || pending_ || font() != laidOutFont_ || align_ != laidOutAlign_ ||
        rightToLeft_ != laidOutRightToLeft_ || (wrapsAtBlanks() && viewport()->width() != laidOutWidth_))
        return false;
    const bool was = settingText_;
    settingText_ = true;
    moveCursor(QTextCursor::Start);
    typeInBoxFont();
    document()->clearUndoRedoStacks();
    settingText_ = was;
    return true;
}

void RichTextBox::resizeEvent(QResizeEvent* e) {
    QTextEdit::resizeEvent(e);
    // The lines depend on the width alone. A scroll bar that comes or goes under the text while it
    // is being set resizes the viewport from inside layoutText: that height change needs nothing.
    if (!pending_ && wrapsAtBlanks() && !layingOut_ && viewport()->width() != laidOutWidth_) layoutText();
}

void RichTextBox::setDocumentDeferred(bool on) {
    deferred_ = on;
    if (!on) layoutPending();
}

void RichTextBox::layoutPending() const {
    if (!pending_) return;
    auto* self = const_cast<RichTextBox*>(this);
    const bool deferred = deferred_;
    self->deferred_ = false;
    self->layoutText();
    self->deferred_ = deferred;
}

void RichTextBox::paintEvent(QPaintEvent* e) {
    layoutPending();
    QTextEdit::paintEvent(e);
}

void RichTextBox::wheelEvent(QWheelEvent* e) {
    layoutPending();
    QTextEdit::wheelEvent(e);
}

bool RichTextBox::wrapsFromRight() const {
    return textWritten_ && rightToLeft_ && align_ == Alignment::Right;
}

bool RichTextBox::wrapsAtBlanks() const {
    return wrapsFromRight() || (textWritten_ && isLegacyFontFamily(QFontInfo(font()).family()));
}

void RichTextBox::layoutText() {
    if (deferred_ && textWritten_) {
        pending_ = true;
        return;
    }
    pending_ = false;
    laidOut_ = false;
    const bool was = settingText_;
    settingText_ = true;
    if (textWritten_) {
        segments_.clear();
        QString shown;
        if (!wrapsAtBlanks()) {
            shown = text_;
        } else {
            // Room for a line, with a little slack so that the layout never wraps a line again.
            // The coding fonts have no kerning: widths add up character by character.
            const QFontMetricsF fm(font());
            laidOutWidth_ = viewport()->width();
            const double room = laidOutWidth_ - 2 * document()->documentMargin() - markOverhang(font()) -
                                fm.averageCharWidth();
            const auto advance = [&fm](QChar c) { return fm.horizontalAdvance(c); };
            WrappedText wrapped =
                wrapsFromRight() ? wrapFromRight(text_, room, advance) : wrapFromLeft(text_, room, advance);
            shown = std::move(wrapped.shown);
            segments_ = std::move(wrapped.segments);
        }
        // The formats go on the empty document first, then the text goes in through one cursor
        // with them: merging them afterwards would touch every line again, one by one.
        layingOut_ = true;
        setPlainText(QString());
        applyFormat();
        QTextCursor c(document());
        c.insertText(shown, currentCharFormat());
        moveCursor(QTextCursor::Start);
        layingOut_ = false;
        settingText_ = was;
        applyFormat(false);
        laidOut_ = true;
        laidOutFont_ = font();
        laidOutAlign_ = align_;
        laidOutRightToLeft_ = rightToLeft_;
        return;
    }
    settingText_ = was;
    applyFormat();
}

int RichTextBox::toStored(int documentPos) const {
    for (const TextSegment& s : segments_)
        if (documentPos >= s.document && documentPos <= s.document + s.length)
            return s.stored + documentPos - s.document;
    return documentPos;
}

int RichTextBox::toDocument(int storedPos) const {
    for (const TextSegment& s : segments_)
        if (storedPos >= s.stored && storedPos <= s.stored + s.length)
            return s.document + storedPos - s.stored;
    return storedPos;
}

// What is typed at the caret takes the box's font.
void RichTextBox::typeInBoxFont() {
    QTextCharFormat cur = currentCharFormat();
    cur.setFont(font(), QTextCharFormat::FontPropertiesAll);
    setCurrentCharFormat(cur);
}

void RichTextBox::applyFormat(bool wholeText) {
    const bool was = settingText_;
    settingText_ = true;
    QTextDocument* d = document();
    d->setDefaultFont(font());
    QTextOption opt = d->defaultTextOption();
    opt.setAlignment(qtAlign(align_));
    // Stored text is shown in its stored order; the right-to-left flag never reorders it.
    opt.setTextDirection(Qt::LeftToRight);
    // Text laid out here is already cut at blanks; the toolkit would also break after the
    // punctuation bytes that the coding fonts draw as accents. A word wider than the box scrolls.
    opt.setWrapMode(segments_.empty() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    d->setDefaultTextOption(opt);
    if (wholeText) {
        // Blocks keep explicit formats from typing; make the whole text follow the box's settings.
        QTextCursor c(d);
        c.select(QTextCursor::Document);
        QTextBlockFormat bf;
        bf.setAlignment(qtAlign(align_));
        bf.setLayoutDirection(Qt::LeftToRight);
        bf.setLeftMargin(markOverhang(font()));
        c.mergeBlockFormat(bf);
        QTextCharFormat cf;
        cf.setFont(font(), QTextCharFormat::FontPropertiesAll);
        c.mergeCharFormat(cf);
    }
    typeInBoxFont();
    d->clearUndoRedoStacks();
    settingText_ = was;
}

QString RichTextBox::SelText() const {
    layoutPending();
    if (!segments_.empty()) {
        // The selection within the text as written.
        const int a = toStored(textCursor().selectionStart()), b = toStored(textCursor().selectionEnd());
        return text_.mid(std::min(a, b), std::abs(b - a));
    }
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    return s;
}

void RichTextBox::setSelText(const QString& t) {
    layoutPending();
    textCursor().insertText(t);
}

int RichTextBox::SelStart() const {
    layoutPending();
    const int a = toStored(textCursor().selectionStart()), b = toStored(textCursor().selectionEnd());
    return std::min(a, b);
}

void RichTextBox::setSelStart(int pos) {
    layoutPending();
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, toDocument(pos), int(toPlainText().size())));
    setTextCursor(c);
}

int RichTextBox::SelLength() const {
    layoutPending();
    const int a = toStored(textCursor().selectionStart()), b = toStored(textCursor().selectionEnd());
    return std::abs(b - a);
}

void RichTextBox::setSelLength(int len) {
    layoutPending();
    const int start = SelStart();
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, toDocument(start), int(toPlainText().size())));
    c.setPosition(qBound(0, toDocument(start + len), int(toPlainText().size())), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::selectRunAt(int pos) {
    layoutPending();
    const QString t = toPlainText();
    if (pos < 0 || pos > t.size()) return;
    int start = pos, end = pos;
    if ((pos == t.size() || isBlank(t[pos])) && pos > 0 && !isBlank(t[pos - 1])) start = end = pos - 1;
    if (start >= t.size() || isBlank(t[start])) return;
    while (start > 0 && !isBlank(t[start - 1])) --start;
    while (end < t.size() && !isBlank(t[end])) ++end;
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::focusInEvent(QFocusEvent* e) {
    layoutPending();
    QTextEdit::focusInEvent(e);
    if (focusArrives(e->reason(), focusAway_)) fire(GotFocus);
}

void RichTextBox::focusOutEvent(QFocusEvent* e) {
    QTextEdit::focusOutEvent(e);
    if (focusLeaves(e->reason(), focusAway_)) fire(LostFocus);
}

void RichTextBox::keyPressEvent(QKeyEvent* e) {
    layoutPending();
    if (!handleKeyPress(KeyPress, e, [this](QKeyEvent* k) { QTextEdit::keyPressEvent(k); }))
        QTextEdit::keyPressEvent(e);
}

void RichTextBox::mousePressEvent(QMouseEvent* e) {
    layoutPending();
    // A right press keeps the selection: the context menus act on it.
    if (e->button() != Qt::RightButton) QTextEdit::mousePressEvent(e);
    fireMouse(MouseDown, e);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e) {
    layoutPending();
    if (e->button() != Qt::RightButton) QTextEdit::mouseReleaseEvent(e);
    fireMouse(MouseUp, e);
    if (e->button() == Qt::LeftButton) fire(Click);
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e) {
    layoutPending();
    QTextEdit::mouseMoveEvent(e);
    fireMouseMove(MouseMove, e);
}

int RichTextBox::CharFromPos(QPoint p) {
    layoutPending();
    // A box that was never shown has not had its size applied yet, and so has no text layout:
    // deliver the resize that showing it would, and give the text the viewport's width.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(size(), QSize());
        QCoreApplication::sendEvent(this, &resize);
    }
    if (document()->pageSize().width() <= 0) document()->setPageSize(QSizeF(viewport()->width(), -1));
    const QPointF d(p.x() + horizontalScrollBar()->value(), p.y() + verticalScrollBar()->value());
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* lines = b.layout();
        if (!lines) continue;
        const QPointF origin = lines->position();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = origin.y() + line.y();
            if (d.y() < top || d.y() >= top + line.height()) continue;
            // Beside the text of the line (its margin, past its end) there is no character.
            const int first = line.textStart(), end = first + line.textLength();
            const double a = origin.x() + line.cursorToX(first), z = origin.x() + line.cursorToX(end);
            if (d.x() < std::min(a, z) || d.x() >= std::max(a, z)) return -1;
            const int at = line.xToCursor(d.x() - origin.x(), QTextLine::CursorOnCharacter);
            if (at < first || at >= end) return -1;
            return toStored(b.position() + at);
        }
    }
    return -1;
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    layoutPending();
    QTextEdit::mouseDoubleClickEvent(e);
    // The word is the run of characters between blanks, and only when the pointer is on it.
    const QPoint p = e->position().toPoint();
    QTextCursor c = cursorForPosition(p);
    int pos = c.position();
    QRect r = cursorRect(c);
    QTextCursor next(c);
    next.movePosition(QTextCursor::NextCharacter);
    QRect rn = cursorRect(next);
    const bool onLine = p.y() >= r.top() && p.y() <= r.bottom() + 1;
    const int left = std::min(r.left(), rn.left()) - 8, right = std::max(r.right(), rn.right()) + 8;
    if (onLine && p.x() >= left && p.x() <= right) {
        selectRunAt(pos);
    } else {
        QTextCursor none = textCursor();
        none.clearSelection();
        setTextCursor(none);
    }
    fire(DblClick);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* e) {
    // The windows show their own menus from MouseDown.
    e->accept();
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The edit field and the drop-down rows keep room for the marks of the coding fonts.
    auto* edit = new MarkMarginLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    setItemDelegate(new MarkMarginDelegate(this, itemDelegate()));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    lineEdit()->installEventFilter(this);
    installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, [this] { fire(Change); });
    connect(this, &QComboBox::activated, this, [this] { fire(Click); });
}

void ComboBox::setText(const QString& t) {
    if (t == currentText()) return;
    setEditText(t);
}

void ComboBox::AddItem(const QString& item) {
    // Qt selects the first item added to an empty list, which would replace the edit text.
    const QString text = currentText();
    const bool was = blockSignals(true);
    addItem(item);
    if (currentText() != text) {
        setCurrentIndex(-1);
        setEditText(text);
    }
    blockSignals(was);
}

void ComboBox::Clear() {
    clear();
    clearEditText();
}

void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= count()) return;
    setCurrentIndex(i);
    if (i >= 0) setEditText(itemText(i));
    fire(Click);
}

void ComboBox::showPopup() {
    fire(DropDown);
    QComboBox::showPopup();
}

bool ComboBox::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (!hasFocus_) {
            hasFocus_ = true;
            if (focusArrives(static_cast<QFocusEvent*>(e)->reason(), focusAway_)) fire(GotFocus);
        }
    } else if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        QWidget* next = QApplication::focusWidget();
        // The box's own drop-down list takes the focus while it is open: no focus change either.
        const bool ownList = next && next->window() == view()->window();
        if (hasFocus_ && fe->reason() != Qt::PopupFocusReason && next != this && next != lineEdit() &&
            !ownList) {
            hasFocus_ = false;
            if (focusLeaves(fe->reason(), focusAway_)) fire(LostFocus);
        }
    } else if (e->type() == QEvent::ContextMenu && o == lineEdit()) {
        QLineEdit* edit = lineEdit();
        showEditMenu(edit, static_cast<QContextMenuEvent*>(e)->globalPos(), [edit] { edit->paste(); });
        return true;
    } else if (e->type() == QEvent::KeyPress && o == lineEdit()) {
        auto deliver = [this](QKeyEvent* k) { QApplication::sendEvent(lineEdit(), k); };
        if (handleKeyPress(KeyPress, static_cast<QKeyEvent*>(e), deliver)) return true;
    }
    return QComboBox::eventFilter(o, e);
}

// ---- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new MarkMarginDelegate(this));
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) fire(Click);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { fire(DblClick); });
}

void ListBox::AddItem(const QString& item) {
    if (deferred_)
        pending_.append(item);
    else
        addItem(item);
}

void ListBox::addItems(const QStringList& items) {
    if (deferred_)
        for (const QString& item : items) pending_.append(item);
    else
        QListWidget::addItems(items);
}

void ListBox::addRows(TextRows&& rows) {
    if (!deferred_)
        QListWidget::addItems(rows.toList());
    else if (pending_.isEmpty())
        pending_ = std::move(rows);
    else
        pending_.appendRows(rows);
}

void ListBox::Clear() {
    pending_ = {};
    clear();
}

void ListBox::setRowsDeferred(bool on) {
    deferred_ = on;
    if (!on) addPendingRows();
}

void ListBox::addPendingRows() const {
    if (pending_.isEmpty()) return;
    auto* self = const_cast<ListBox*>(this);
    const TextRows rows = std::exchange(self->pending_, {});
    self->QListWidget::addItems(rows.toList());
}

void ListBox::paintEvent(QPaintEvent* e) {
    addPendingRows();
    QListWidget::paintEvent(e);
}

void ListBox::focusInEvent(QFocusEvent* e) {
    addPendingRows();
    QListWidget::focusInEvent(e);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    addPendingRows();
    QListWidget::keyPressEvent(e);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    addPendingRows();
    QListWidget::mousePressEvent(e);
}

void ListBox::wheelEvent(QWheelEvent* e) {
    addPendingRows();
    QListWidget::wheelEvent(e);
}

void ListBox::setListIndex(int i) {
    addPendingRows();
    if (i < -1 || i >= count()) return;
    if (i == currentRow()) {
        if (i >= 0) fire(Click);
        return;
    }
    setCurrentRow(i);
}

QString ListBox::List(int i) const {
    if (i >= count() && i < ListCount()) return pending_.at(i - count()).toString();
    QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

QString ListBox::Text() const {
    QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

// ---- CheckBox, OptionButton

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::clicked, this, [this] { fire(Click); });
}

void CheckBox::paintEvent(QPaintEvent* e) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintCondensedCaption(this, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents, opt))
        QCheckBox::paintEvent(e);
}

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent) {
    connect(this, &QRadioButton::clicked, this, [this] { fire(Click); });
}

void OptionButton::paintEvent(QPaintEvent* e) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintCondensedCaption(this, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents, opt))
        QRadioButton::paintEvent(e);
}

// ---- Timer

Timer::Timer(QObject* parent, int intervalMs, bool enabled, Handler onTimer)
    : QObject(parent), onTimer_(std::move(onTimer)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(onTimer_); });
    setEnabled(enabled);
}

void Timer::setInterval(int ms) {
    timer_.setInterval(ms);
    if (enabled_ && ms > 0) timer_.start();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (on && timer_.interval() > 0)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace kestrin
