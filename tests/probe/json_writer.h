#pragma once

#include <string>

// Just enough JSON for the probe's reports: UTF-8 text with escaped strings.
class JsonWriter {
public:
    void Begin(char bracket);
    void End(char bracket);
    void Key(const char* key);
    void String(const std::wstring& value);
    void Number(long long value);
    void Bool(bool value);
    const std::string& Text() const { return out_; }

private:
    void Separate();
    std::string out_;
    bool needComma_ = false;
};
