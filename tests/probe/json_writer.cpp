#include "json_writer.h"

#include <windows.h>

#include <cstdio>

void JsonWriter::Separate() {
    if (needComma_) out_ += ',';
    needComma_ = false;
}

void JsonWriter::Begin(char bracket) {
    Separate();
    out_ += bracket;
}

void JsonWriter::End(char bracket) {
    out_ += bracket;
    needComma_ = true;
}

void JsonWriter::Key(const char* key) {
    Separate();
    out_ += '"';
    out_ += key;
    out_ += "\":";
}

void JsonWriter::String(const std::wstring& value) {
    Separate();
    std::string utf8(static_cast<size_t>(value.size()) * 4 + 1, '\0');
    utf8.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()),
                                                        utf8.data(), static_cast<int>(utf8.size()), nullptr,
                                                        nullptr)));
    out_ += '"';
    for (const unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out_ += escaped;
        } else {
            out_ += static_cast<char>(c);
        }
    }
    out_ += '"';
    needComma_ = true;
}

void JsonWriter::Number(long long value) {
    Separate();
    out_ += std::to_string(value);
    needComma_ = true;
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    needComma_ = true;
}
