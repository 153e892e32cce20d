/*
 * Splits CMake text into commands without evaluating it. Read drives a Cursor, which moves forward
 * only and counts lines as it goes; at each opening parenthesis it hands over to ReadArguments,
 * which collects arguments up to the matching close. Each round of either loop consumes text, ends
 * or throws, so malformed input cannot stall it.
 */
#include "tools/layercheck/CMakeCommand.h"

#include <cctype>
#include <stdexcept>

namespace mm::tools {

namespace {

// Walks the text once, keeping the line count for the commands it finds.
class Cursor {
public:
    explicit Cursor(const std::string& text) : _text(text) {}

    bool AtEnd() const { return _at >= _text.size(); }
    // Peek and Take do not check the range: call them only while AtEnd() is false.
    char Peek() const { return _text[_at]; }
    int Line() const { return _line; }

    char Take() {
        const char c = _text[_at++];
        if (c == '\n') {
            ++_line;
        }
        return c;
    }

    void SkipComment() {
        while (!AtEnd() && Peek() != '\n') {
            Take();
        }
    }

    // Spaces, line breaks and comments.
    void SkipBlank() {
        while (!AtEnd()) {
            if (Peek() == '#') {
                SkipComment();
            } else if (std::isspace(static_cast<unsigned char>(Peek()))) {
                Take();
            } else {
                return;
            }
        }
    }

    // Expects to stand on the opening quote. A backslash is dropped and the next character kept,
    // so an escaped quote does not end the argument.
    std::string Quoted() {
        std::string value;
        Take();
        while (!AtEnd() && Peek() != '"') {
            if (Peek() == '\\') {
                Take();
                if (AtEnd()) {
                    break;
                }
            }
            value += Take();
        }
        if (!AtEnd()) {
            Take();
        }
        return value;
    }

    // Callers skip blanks and handle quotes and parentheses first, so at least one character is
    // taken.
    std::string Unquoted() {
        std::string value;
        while (!AtEnd() && !std::isspace(static_cast<unsigned char>(Peek())) && Peek() != '(' &&
               Peek() != ')' && Peek() != '#' && Peek() != '"') {
            value += Take();
        }
        return value;
    }

private:
    const std::string& _text;
    std::size_t _at = 0;
    int _line = 1;
};

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads up to the command's closing parenthesis; nested parentheses (conditions) are kept flat.
void ReadArguments(Cursor& cursor, CMakeCommand& command) {
    // Starts at 1 for the parenthesis Read has already taken. For `if(NOT (A AND B))` the depth
    // goes 1, 2, 1, 0 and the arguments are NOT, A, AND, B.
    int depth = 1;
    while (true) {
        cursor.SkipBlank();
        if (cursor.AtEnd()) {
            throw std::runtime_error("line " + std::to_string(command.Line) + ": " + command.Name +
                                     "( is never closed");
        }
        const char c = cursor.Peek();
        if (c == '(' || c == ')') {
            cursor.Take();
            depth += c == '(' ? 1 : -1;
            if (depth == 0) {
                return;
            }
        } else if (c == '"') {
            command.Arguments.push_back(cursor.Quoted());
        } else {
            command.Arguments.push_back(cursor.Unquoted());
        }
    }
}

}  // namespace

std::vector<CMakeCommand> CMakeCommand::Read(const std::string& text) {
    std::vector<CMakeCommand> commands;
    Cursor cursor(text);
    while (true) {
        cursor.SkipBlank();
        if (cursor.AtEnd()) {
            return commands;
        }
        CMakeCommand command;
        // Noted before the name is read, so an error names the line where the command begins.
        command.Line = cursor.Line();
        while (!cursor.AtEnd() && IsNameChar(cursor.Peek())) {
            command.Name += cursor.Take();
        }
        cursor.SkipBlank();
        if (command.Name.empty() || cursor.AtEnd() || cursor.Peek() != '(') {
            // Not a command: step over the stray character and go on.
            if (!cursor.AtEnd() && command.Name.empty()) {
                cursor.Take();
            }
            continue;
        }
        cursor.Take();
        ReadArguments(cursor, command);
        commands.push_back(std::move(command));
    }
}

}  // namespace mm::tools
