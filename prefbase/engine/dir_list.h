// Lists in value texts: items separated by blanks, double quotes grouping
// blanks into an item; directory items expanded through the environment.
#ifndef PREFBASE_ENGINE_DIR_LIST_H
#define PREFBASE_ENGINE_DIR_LIST_H

#include <string>
#include <vector>

namespace prefbase::engine {

// The items of a list text, each as written, quotes included.
std::vector<std::string> split_items(const char* text);

// A directory item: the expanded text, or the item itself when the
// expansion failed (then `expanded` is false).
struct DirectoryItem {
    std::string text;
    bool expanded = true;
};

// The items of a directory list, quotes removed and ${NAME} references
// expanded; an item of two quotes alone is dropped.
std::vector<DirectoryItem> directory_items(const char* text);

// The form in which a directory list is recorded: each item expanded (items
// whose expansion fails are dropped), an item that holds quotes after
// expansion put in one pair of quotes, items joined by single blanks.
std::string normalise_directories(const char* text);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_DIR_LIST_H
