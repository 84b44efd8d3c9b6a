/*
 * A byte-level state machine that follows an XML stream block by block, so that tags, quoted
 * values, comments, processing instructions, CDATA sections and declarations split across block
 * boundaries are still tracked. Each "=" seen inside a start tag counts as one attribute, and the
 * count restarts at each new start tag; newlines are counted everywhere for the line number. State
 * carries over between scan() calls, so reset() is needed before a new stream, and m_most stays as
 * constructed.
 */
#include "XmlTagScanner.h"

#include <cstring>

namespace qx740 {

void XmlTagScanner::reset()
{
    m_state = State::Text;
    m_quote = 0;
    m_run = 0;
    m_attributes = 0;
    m_line = 1;
}

bool XmlTagScanner::scan(QByteArrayView block)
{
    const char* p = block.data();
    const char* const end = p + block.size();
    while (p < end) {
        // Text between tags is most of a file: skip to the next '<' at once, counting lines.
        if (m_state == State::Text) {
            // memchr jumps over plain text in one call; its newlines are counted here, and
            // newlines inside markup are counted below, so each newline is counted once.
            const char* lt = static_cast<const char*>(std::memchr(p, '<', std::size_t(end - p)));
            const char* stop = lt ? lt : end;
            for (const char* q = p; q < stop; ++q)
                m_line += *q == '\n';
            if (!lt)
                return true;
            m_state = State::Open;
            p = lt + 1;
            continue;
        }
        // A '<' at the very end of a block leaves the state at Open, and the next block's first
        // byte decides the kind of markup.
        const char c = *p++;
        if (c == '\n')
            ++m_line;
        switch (m_state) {
        case State::Text:
            break;
        case State::Open:
            if (c == '/') {
                m_state = State::EndTag;
            } else if (c == '?') {
                m_state = State::Pi;
                m_run = 0;
            } else if (c == '!') {
                m_state = State::Bang;
            } else {
                // Any other first byte is taken as an element name, so the attribute count starts
                // again for this tag.
                m_state = State::Tag;
                m_attributes = 0;
            }
            break;
        case State::Tag:
            if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::Quote;
            } else if (c == '=') {
                // With m_most at 64, the 65th "=" returns false while m_line still holds that
                // tag's line, for the caller's message.
                if (++m_attributes > m_most)
                    return false;
            } else if (c == '>') {
                m_state = State::Text;
            }
            break;
        case State::Quote:
            if (c == m_quote)
                m_state = State::Tag;
            break;
        case State::EndTag:
            if (c == '>')
                m_state = State::Text;
            break;
        case State::Pi:
            // m_run is 1 only when the previous byte was '?', so only "?>" ends the instruction
            // and a lone '>' inside it does not.
            if (c == '>' && m_run > 0)
                m_state = State::Text;
            m_run = c == '?' ? 1 : 0;
            break;
        case State::Bang:
            m_run = 0;
            // "<!-" may start a comment, "<![" a CDATA section, and anything else (a DOCTYPE, say)
            // is a declaration; "<!-x" falls back to a declaration.
            m_state = c == '-' ? State::BangDash : c == '[' ? State::CData : State::Decl;
            break;
        case State::BangDash:
            m_state = c == '-' ? State::Comment : State::Decl;
            break;
        case State::Comment:
            // m_run counts the '-' bytes immediately before, so "-->" (run 2, then '>') closes the
            // comment, and so does "--->".
            if (c == '>' && m_run >= 2)
                m_state = State::Text;
            m_run = c == '-' ? m_run + 1 : 0;
            break;
        case State::CData:
            // Same as a comment but with ']', so "]]>" closes the section.
            if (c == '>' && m_run >= 2)
                m_state = State::Text;
            m_run = c == ']' ? m_run + 1 : 0;
            break;
        case State::Decl:
            // A document type declaration; the reader refuses it when it gets there.
            if (c == '>')
                m_state = State::Text;
            break;
        }
    }
    return true;
}

} // namespace qx740
