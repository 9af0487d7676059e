// What a column of the dictionary yields for a row: a text, a number or Null, with the
// rules by which the program joins, compares, tests and shows such values.
#pragma once

#include <QString>
#include <QStringView>

#include <utility>
#include <variant>

namespace kelamor {

// Why a Null is no list cell's text.
inline constexpr char kNullCellText[] = "a Null cannot be the text of a list cell";

class DictionaryValue {
  public:
    // A value that nothing has set yet acts as the empty text.
    DictionaryValue() : value_(QString()) {}

    static DictionaryValue null() { return DictionaryValue(std::monostate{}); }
    static DictionaryValue text(QString text) { return DictionaryValue(std::move(text)); }
    static DictionaryValue number(double number) { return DictionaryValue(number); }
    static DictionaryValue integer(qint64 number) { return DictionaryValue(number); }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const {
        return std::holds_alternative<double>(value_) || std::holds_alternative<qint64>(value_);
    }

    // Joining: a text as itself, a number as its decimal text form, Null as nothing.
    QString joined() const;

    // Comparing with a fixed text: a number compares as its text form, and a comparison
    // with Null is never true, whether it asks for equal or for not equal.
    bool equalsText(QStringView text) const;
    bool differsFromText(QStringView text) const;

    // Comparing with a fixed number: a text is read as a number first, and one that
    // does not read as a number makes the comparison fail (StepFailed). Null: never true.
    bool equalsNumber(double number) const;

    // As the text of a list cell: Null cannot be a sub-item's text (StepFailed).
    QString cellText() const;

    // As a query value: its text form, Null as the empty text.
    QString queryText() const { return joined(); }

    // Calls `f` with what the value holds: std::monostate (Null), QString, qint64 or double.
    template <class F>
    decltype(auto) visit(F&& f) const {
        return std::visit(std::forward<F>(f), value_);
    }

    friend bool operator==(const DictionaryValue&, const DictionaryValue&) = default;

  private:
    using Storage = std::variant<std::monostate, QString, qint64, double>;
    explicit DictionaryValue(Storage value) : value_(std::move(value)) {}

    Storage value_;
};

}  // namespace kelamor
