#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <vector>

class QPushButton;

namespace kestrin {

class FormHandleBase;

// A window. Controls are placed at fixed positions (twips) on the client area, below the menu
// bar. Enter in any control that is not a button presses the default button; Escape presses the
// cancel button.
class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QWidget* client() const { return client_; }

    QString Caption() const { return caption_; }
    // An empty caption shows no text in the frame (the window manager would show the program's
    // name for an empty title).
    void setCaption(const QString& caption);

    // Sizes the client area in twips and fixes it.
    void setClientSizeTwips(int width, int height);
    // Background picture drawn at its natural size from the top-left corner of the client area.
    void setBackgroundPicture(const QPixmap& picture);

    void setDefaultButton(QPushButton* b) { defaultButton_ = b; }
    void setCancelButton(QPushButton* b) { cancelButton_ = b; }

    // Show places a window that is not visible at this place (its inner area's top-left corner,
    // in twips from the screen's) instead of centring it.
    void setStartPositionTwips(int left, int top);
    void Show();
    void Hide() { hide(); }
    bool Visible() const { return isVisible(); }
    // Closes and destroys the window through its global handle; the next use creates it anew.
    void Unload();

    // Event procedures of every window.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Resize() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class FormHandleBase;
    QWidget* client_;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    FormHandleBase* handle_ = nullptr;
    bool unloading_ = false;
    bool hasStartPosition_ = false;
    bool placed_ = false;
    QPoint startPosition_;
    QString caption_;
};

// The global handle of a window: one instance for the whole run, created with its load step on
// first use, destroyed by Unload.
class FormHandleBase {
public:
    FormHandleBase();
    virtual ~FormHandleBase();
    FormHandleBase(const FormHandleBase&) = delete;
    FormHandleBase& operator=(const FormHandleBase&) = delete;

    bool exists() const { return form_ != nullptr; }
    // Unload: runs the window's unload step, then closes and destroys it.
    void Unload();
    // Destroys the window at once without its unload step (tests).
    void reset();

    // Destroys every window of the program (tests, between cases).
    static void resetAll();

protected:
    Form* formBase() {
        if (!form_) create();
        return form_;
    }
    virtual Form* make() = 0;

private:
    friend class Form;
    void create();
    Form* form_ = nullptr;
};

template <typename T>
class FormHandle : public FormHandleBase {
public:
    T* get() { return static_cast<T*>(formBase()); }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }

protected:
    Form* make() override { return new T; }
};

}  // namespace kestrin
