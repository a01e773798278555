#pragma once
#include <QObject>
#include <QString>

#include "platform/form.h"

namespace kestrin {

// A parse buffer: one string that procedures of several windows use as scratch storage. Reading it
// returns exactly the text last written, line breaks (CR LF) included, whatever its length.
class ParseBuffer : public QObject {
public:
    explicit ParseBuffer(QObject* parent) : QObject(parent) {}
    QString Text() const { return text_; }
    void setText(const QString& t) { text_ = t; }

private:
    QString text_;
};

// The hidden window `frmParse2` that holds the two shared parse buffers: `Text1`, the multi-line
// buffer, and `Text`, the plain buffer. It is created on first use and never shown; an append is
// done by its users as read, concatenate, write.
class FrmParse2 : public Form {
public:
    FrmParse2();
    ParseBuffer* Text1 = nullptr;
    ParseBuffer* Text = nullptr;
};

inline FormHandle<FrmParse2> frmParse2;

}  // namespace kestrin
