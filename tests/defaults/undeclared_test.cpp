// Many names that no table declares, set across the seven files in shuffled
// order and more than once: New holds each once, in name order, with the
// last setting, however many there are and whichever load added them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "prefbase/catalogue_view.h"
#include "prefbase/defaults.h"
#include "prefbase/engine/catalogue_internal.h"
#include "tests/support/test_support.h"

using namespace prefbase::engine;
using prefbase::testing::TempDir;
using prefbase::testing::use_defaults_files;

namespace {

// What the files set for one name, worked out as the engine must.
struct Expected {
    std::string value;
    int count = 0;
    bool seen = false;
    int firstFile = -1, firstLine = 0;
    int lastFile = -1, lastLine = 0;

    void set(const std::string& text, int file, int line)
    {
        // A setting from the line of the one before it is not counted again.
        if (count == 0 || line != lastLine)
            ++count;
        if (!seen)
            firstFile = file, firstLine = line;
        seen = true;
        value = text, lastFile = file, lastLine = line;
    }
};

// Defaults files written line by line, with what they set.
class UndeclaredFiles {
public:
    // Sets `name` in file `file` (0 to 6, or -1 for a file loaded later).
    void set(int file, const std::string& name, const std::string& value)
    {
        std::string& text = texts_[file + 1];
        int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        text += name + ": " + value + "\n";
        if (order_.insert(name).second)
            added_.push_back(name);
        expected_[name].set(value, file, line);
    }

    const std::string& text(int file) const { return texts_[file + 1]; }
    // Names in the order the loads first meet them.
    const std::vector<std::string>& added() const { return added_; }
    std::map<std::string, Expected>& expected() { return expected_; }

private:
    std::string texts_[8];
    std::set<std::string> order_;
    std::vector<std::string> added_;
    std::map<std::string, Expected> expected_; // name order: unsigned bytes
};

// Names of several shapes: no underscore, a module's prefix that the
// module does not declare, capitals (which sort before small letters).
std::string name_for(int i)
{
    switch (i % 4) {
    case 0:
        return "site" + std::to_string(i * 7919 % 100003);
    case 1:
        return "Drafting_siteOnly" + std::to_string(i);
    case 2:
        return "Site" + std::to_string(i);
    default:
        return "CAM_custom_" + std::to_string(i) + "_EU";
    }
}

std::string value_for(int setting, std::mt19937& random)
{
    std::string value = "v" + std::to_string(setting);
    if (random() % 8 == 0)
        value += " " + std::string(90, 'x'); // kept outside the descriptor
    return value;
}

// New's tables as the engine leaves them: each sorted, names unique.
void expect_new_tables_sorted()
{
    const CD_module_s& module = catalogue()[kNewModule];
    for (int slot = 0; slot < 2; ++slot)
        for (int i = 1; i < module.counts[slot]; ++i)
            ASSERT_LT(compare_names(module.tables[slot][i - 1].name, module.tables[slot][i].name), 0)
                << "table " << slot << " at " << i;
    EXPECT_EQ(module.tables[2], nullptr);
}

// The view lists exactly the expected names, in name order, each with its
// value, count and places.
void expect_view(std::map<std::string, Expected>& expected, const std::string& laterPath)
{
    ASSERT_EQ(prefbase_undeclared_count(), static_cast<int>(expected.size()));
    int index = 0;
    for (const auto& [name, want] : expected) {
        const char* fullName = nullptr;
        prefbase_setting_s setting{};
        ASSERT_EQ(prefbase_undeclared_setting(index++, &fullName, &setting), PREFBASE_OK);
        ASSERT_STREQ(fullName, name.c_str());
        EXPECT_STREQ(setting.text, want.value.c_str()) << name;
        EXPECT_EQ(setting.set_count, want.count) << name;
        EXPECT_EQ(setting.last.file, want.lastFile) << name;
        EXPECT_EQ(setting.last.line, want.lastLine) << name;
        EXPECT_EQ(setting.first.file, want.firstFile) << name;
        EXPECT_EQ(setting.first.line, want.firstLine) << name;
        if (want.lastFile < 0) {
            EXPECT_STREQ(setting.last.path, laterPath.c_str()) << name;
        }
    }
}

} // namespace

TEST(UndeclaredNames, ManyAcrossFilesInNameOrderWithTheLastSetting)
{
    constexpr int kNames = 3000;
    std::mt19937 random(1214);
    std::vector<int> order(kNames);
    for (int i = 0; i < kNames; ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), random);

    // Each name once in a file of its own, a third of them again in that or
    // a later file (a repeat in the same file comes after it).
    UndeclaredFiles files;
    int setting = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        int file = static_cast<int>(i * 7 / order.size());
        files.set(file, name_for(order[i]), value_for(setting++, random));
    }
    std::shuffle(order.begin(), order.end(), random);
    for (int i = 0; i < kNames / 3; ++i) {
        std::string name = name_for(order[i]);
        int after = files.expected()[name].lastFile;
        files.set(after + static_cast<int>(random() % (7 - after)), name, value_for(setting++, random));
    }

    TempDir dir;
    use_defaults_files(
        dir, {files.text(0), files.text(1), files.text(2), files.text(3), files.text(4), files.text(5), files.text(6)});
    cd_ui_initialize();

    // The first 50 names met stay in the static table, the rest in the heap
    // table; each sorted.
    const CD_module_s& module = catalogue()[kNewModule];
    ASSERT_EQ(module.counts[0], 50);
    ASSERT_EQ(module.counts[1], kNames - 50);
    expect_new_tables_sorted();
    std::vector<std::string> first50(files.added().begin(), files.added().begin() + 50);
    std::sort(first50.begin(), first50.end());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(module.tables[0][i].name, first50[i]) << i;
    expect_view(files.expected(), "");

    // A later file adds names among those there and sets known ones again.
    for (int i = 0; i < 400; ++i) {
        int which = static_cast<int>(random() % (kNames + 200));
        files.set(-1, which < kNames ? name_for(order[which]) : "later" + std::to_string(which),
                  value_for(setting++, random));
    }
    std::string later = dir.write("later.dft", files.text(-1));
    ASSERT_EQ(cdUIloadFile(later.data()), 1);
    expect_new_tables_sorted();
    EXPECT_EQ(module.counts[0], 50);
    expect_view(files.expected(), later);

    // An update after the loads overwrites a known name, in either table,
    // and adds a new one in its place.
    for (const char* name : {module.tables[0][7].name, module.tables[1][1234].name, "aNewName"}) {
        std::string copy = name;
        std::string value = "updated " + copy;
        cdUIupdate(copy.data(), value.data(), 5000);
        Found found = find_default(copy);
        ASSERT_NE(found.definition, nullptr) << copy;
        EXPECT_EQ(found.module, kNewModule);
        EXPECT_STREQ(current_value(*found.definition), value.c_str());
        files.expected()[copy].set(value, -1, 5000);
    }
    expect_new_tables_sorted();
    EXPECT_EQ(prefbase_undeclared_count(), static_cast<int>(files.expected().size()));
    const char* fullName = nullptr;
    prefbase_setting_s setting0{};
    auto position = std::distance(files.expected().begin(), files.expected().find("aNewName"));
    ASSERT_EQ(prefbase_undeclared_setting(static_cast<int>(position), &fullName, &setting0), PREFBASE_OK);
    EXPECT_STREQ(fullName, "aNewName");
    EXPECT_STREQ(setting0.text, "updated aNewName");
}
