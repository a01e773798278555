#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace kestrin {

// Rows of text kept back to back in one string, with where each row ends: tens of thousands of
// short rows (the references of a search) cost two growing buffers instead of a string each.
class TextRows {
public:
    qsizetype size() const { return qsizetype(ends_.size()); }
    bool isEmpty() const { return ends_.empty(); }
    QStringView at(qsizetype i) const {
        const qsizetype begin = i == 0 ? 0 : ends_[size_t(i - 1)];
        return QStringView(text_).sliced(begin, ends_[size_t(i)] - begin);
    }
    void append(QStringView row) {
        text_ += row;
        ends_.push_back(text_.size());
    }
    // Appends a row of `n` characters that the caller writes at the place returned.
    QChar* appendRow(qsizetype n) {
        const qsizetype at = text_.size();
        text_.resize(at + n);  // grows by doubling
        ends_.push_back(at + n);
        return text_.data() + at;
    }
    void appendRows(const TextRows& rows) {
        for (qsizetype i = 0; i < rows.size(); ++i) append(rows.at(i));
    }
    QStringList toList() const {
        QStringList list;
        list.reserve(size());
        for (qsizetype i = 0; i < size(); ++i) list << at(i).toString();
        return list;
    }

private:
    QString text_;
    std::vector<qsizetype> ends_;
};

}  // namespace kestrin
