/*
 * Pulls out of a C++ file's text the two things the layer rules need: its quoted includes and the
 * classes that name bases. Parse passes over the text twice, line by line for the includes and
 * then as a whole for the class heads, since a head may run over several lines. The scan is purely
 * lexical, without preprocessing, and all state lives in locals and the returned value.
 */
#include "tools/layercheck/SourceFile.h"

#include <cctype>
#include <sstream>

namespace mm::tools {

namespace {

// The cast matters: std::isalnum is undefined for a negative char, which a UTF-8 byte can be.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// `#include "path"`, with any spaces C++ allows around the hash and the word.
bool ReadInclude(const std::string& line, std::string& path) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return false;
    }
    at = line.find_first_not_of(" \t", at + 1);
    // A prefix match is enough here, because the next character that is not blank must be a quote:
    // `#include_next "a.h"` stops at the underscore and `#include <map>` at the bracket.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return false;
    }
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') {
        return false;
    }
    const auto end = line.find('"', at + 1);
    if (end == std::string::npos) {
        return false;
    }
    path = line.substr(at + 1, end - at - 1);
    return true;
}

// The plain name of a base as written: "public game::Selectable<T>" gives "Selectable".
std::string BaseName(std::string base) {
    int depth = 0;
    std::string plain;
    for (const char c : base) {
        // The closing '>' already brings the depth back to 0, so the test below has to leave it
        // out by name.
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (depth == 0 && c != '>') {
            plain += c;
        }
    }
    std::istringstream words(plain);
    std::string word;
    std::string last;
    while (words >> word) {
        if (word != "public" && word != "protected" && word != "private" && word != "virtual") {
            last = word;
        }
    }
    // Only what follows the last "::" is kept, so "a::b::C" and "C" give the same name.
    const auto scope = last.rfind("::");
    return scope == std::string::npos ? last : last.substr(scope + 2);
}

std::vector<std::string> BaseNames(const std::string& list) {
    std::vector<std::string> bases;
    int depth = 0;
    std::string current;
    for (const char c : list) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        // Only a comma outside template arguments parts two bases: "public A<int, B>, C" gives "A"
        // and "C".
        if (c == ',' && depth == 0) {
            bases.push_back(BaseName(current));
            current.clear();
        } else {
            current += c;
        }
    }
    bases.push_back(BaseName(current));
    std::erase(bases, "");
    return bases;
}

// Matches whole words only, so "class" is not found in "subclass" or "classes". `at` may equal the
// text's size but not exceed it, or compare throws.
bool WordAt(const std::string& text, std::size_t at, const std::string& word) {
    return text.compare(at, word.size(), word) == 0 && (at == 0 || !IsNameChar(text[at - 1])) &&
           (at + word.size() >= text.size() || !IsNameChar(text[at + word.size()]));
}

std::size_t SkipSpaces(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

// `class Name [final] : bases {` (or struct); scoped enums and declarations are left out.
void ReadClassHeads(const std::string& text, std::vector<SourceFile::ClassHead>& classes) {
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isClass = WordAt(text, at, "class");
        if (!isClass && !WordAt(text, at, "struct")) {
            continue;
        }
        // `before` is the last character of the preceding word, so "enum" would start three
        // earlier. Without this check `enum class Kind : int {` would count as a class with the
        // base "int".
        const std::size_t before = text.find_last_not_of(" \t\r\n", at == 0 ? 0 : at - 1);
        if (at > 0 && before != std::string::npos && before >= 3 &&
            WordAt(text, before - 3, "enum")) {
            continue;
        }
        std::size_t name = SkipSpaces(text, at + (isClass ? 5 : 6));
        std::size_t end = name;
        while (end < text.size() && IsNameChar(text[end])) {
            ++end;
        }
        std::size_t next = SkipSpaces(text, end);
        if (WordAt(text, next, "final")) {
            next = SkipSpaces(text, next + 5);
        }
        // Only a single colon after the name goes on. That drops classes without bases, template
        // parameters such as `class T>`, and qualified names such as `struct Outer::Inner`.
        if (end == name || next >= text.size() || text[next] != ':' ||
            text.compare(next, 2, "::") == 0) {
            continue;
        }
        const std::size_t body = text.find_first_of("{;", next);
        if (body == std::string::npos || text[body] != '{') {
            continue;
        }
        // `counted` only moves forward, so the newlines are counted once over the whole text,
        // however many classes there are.
        for (; counted < at; ++counted) {
            line += text[counted] == '\n' ? 1 : 0;
        }
        classes.push_back({line, text.substr(name, end - name),
                           BaseNames(Trim(text.substr(next + 1, body - next - 1)))});
        // Scanning resumes just inside the brace, so nested classes are found too.
        at = body;
    }
}

}  // namespace

bool SourceFile::IsSource(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc" ||
           extension == ".inl";
}

SourceFile SourceFile::Parse(const std::string& text) {
    SourceFile file;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string path;
        if (ReadInclude(line, path)) {
            file.Includes.push_back({number, path});
        }
    }
    ReadClassHeads(text, file.Classes);
    return file;
}

}  // namespace mm::tools
