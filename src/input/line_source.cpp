// Reading the input data file as lines and free-format items.
#include "input/line_source.h"

namespace tarvo {

bool LineSource::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "rb");
    line_number_ = 0;
    last_line_.clear();
    return file_ != nullptr;
}

void LineSource::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

long long LineSource::size() const {
    if (file_ == nullptr) return -1;
    const long here = std::ftell(file_);
    if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return end;
}

void LineSource::rewind() {
    if (file_ != nullptr) std::rewind(file_);
    line_number_ = 0;
    last_line_.clear();
}

bool LineSource::next_line(std::string& line) {
    line.clear();
    if (file_ == nullptr) return false;
    int c = std::fgetc(file_);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file_);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++line_number_;
    last_line_ = line;
    return true;
}

std::vector<std::string> Split_Items(const std::string& line) {
    std::vector<std::string> items;
    std::string item;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!item.empty()) items.push_back(item);
            item.clear();
        } else {
            item.push_back(c);
        }
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

bool LineSource::read_items(std::vector<std::string>& items, std::size_t count) {
    items.clear();
    std::string line;
    while (items.size() < count) {
        if (!next_line(line)) return false;
        for (auto& item : Split_Items(line)) {
            if (items.size() < count) items.push_back(std::move(item));
        }
    }
    return true;
}

} // namespace tarvo
