#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One line of a spreadsheet.
class SheetRow {
public:
    using IntRange = std::array<int, 2>;
    using FloatRange = std::array<float, 2>;
    using NameList = std::vector<std::string>;
    using Field = std::variant<bool*, int*, float*, std::string*, IntRange*, FloatRange*, NameList*>;
    using ColumnVisitor = std::function<void(std::string_view column, Field field)>;

    virtual ~SheetRow() = default;

    /// Shows the importer where each column's value goes.
    virtual void VisitColumns(const ColumnVisitor& visit) = 0;
    /// Runs once the whole sheet is read.
    virtual void OnAfterSerialized() {}
};

// A row class lists its columns once and expands the list with these: a column `x` is the field `_x`, read as `x()`.
#define SHEET_VISIT(Type, name) visit(#name, &_##name);
#define SHEET_FIELD(Type, name) \
    Type _##name{};             \
    const Type& name() const {  \
        return _##name;         \
    }

/// A spreadsheet, as the importer sees it.
class Sheet {
public:
    virtual ~Sheet() = default;

    /// A blank row of the sheet's own class.
    virtual std::shared_ptr<SheetRow> NewRow() const = 0;
    /// A row of another class is appended as null.
    virtual void AddData(std::shared_ptr<SheetRow> row) = 0;
    virtual int GetDataCount() const = 0;
    virtual const SheetRow* GetData(int index) const = 0;
    virtual void OnAfterSerialized() = 0;

    std::string fileName;
    std::string sheetName;
    std::string keyColumnName;
};

/// A spreadsheet whose lines are `Row`s.
template <class Row>
class SheetOf : public Sheet {
public:
    SheetOf() { keyColumnName = Row::keyColumn; }

    std::shared_ptr<SheetRow> NewRow() const override { return std::make_shared<Row>(); }
    void AddData(std::shared_ptr<SheetRow> row) override { elements.push_back(std::dynamic_pointer_cast<Row>(row)); }
    int GetDataCount() const override { return static_cast<int>(elements.size()); }
    const Row* GetData(int index) const override { return elements.at(static_cast<std::size_t>(index)).get(); }
    void OnAfterSerialized() override {
        for (const auto& row : elements) {
            if (row) row->OnAfterSerialized();
        }
    }

    std::vector<std::shared_ptr<Row>> elements;
};
