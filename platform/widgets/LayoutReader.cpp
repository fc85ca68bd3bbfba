// SPDX-License-Identifier: MIT
#include "platform/widgets/LayoutReader.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>

#include <climits>
#include <vector>

#include "platform/widgets/Bounds.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Graphics.h"

namespace {

// ---- parsing ----------------------------------------------------------

struct Value {
    // The kind tells which field below counts; the others keep their defaults. An Ident may turn
    // out to be True or False, an enumerator, a colour name or a handler: the parser cannot tell,
    // so Convert and Connect decide by the property it is given to.
    enum Kind { Integer, String, Ident, Set } kind = Integer;
    // Wider than int so that ParseValue can test the range after the conversion. Every value it
    // lets through fits an int, which is why Convert may narrow it without another check.
    long long integer = 0;
    QString text;          // string or identifier
    QStringList items;     // set members
};

// The name is kept as written, dots included, and is split in SetProperty. The line is that of the
// name, so a failure while building can still point into the text.
struct Property {
    QString name;
    Value value;
    int line = 0;
};

// Properties and children go into separate lists, so their order relative to each other in the
// text is lost; within each list it is kept. The builder sets a block's properties before it looks
// at the children. The line of the closing 'end' serves to report something missing from the whole
// block.
struct Block {
    QString name, className;
    int line = 0;
    int endLine = 0;
    std::vector<Property> properties;
    std::vector<Block> children;
};

// Thrown by both the parser and the builder at the first error, and turned into a TLayoutError in
// ReadLayout.
struct Fail {
    int line;
    QString message;
};

// Window and component: deeper nesting is an error anyway, but only the
// building finds it, so the parser stops runaway nesting itself.
constexpr int MaxNesting = 16;

// Every line break the text may hold, as one '\n': line numbers and the
// ends of comments then agree with what an editor shows.
QString NormalizedLineBreaks(QString text) {
    // The pair must go first: if the single '\r' were replaced before it, "a\r\nb" would become
    // "a\n\nb" and every later line number would be one too high.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QChar c : {QChar(u'\r'), QChar(0x0085), QChar(0x2028), QChar(0x2029), QChar(u'\v'), QChar(u'\f')})
        text.replace(c, u'\n');
    return text;
}

// Recursive descent over the text in one pass, with no separate token list: each method reads from
// FPos and leaves it behind what it has accepted. Nothing is looked up in the window or the
// registry here, so names of classes and properties are checked for their form alone.
class Parser {
public:
    explicit Parser(const QString& text) : FText(NormalizedLineBreaks(text)) {}

    // Exactly one outermost block, with blanks and comments allowed around it. An empty text fails
    // in Ident with "name expected".
    Block ParseRoot() {
        Skip();
        Block root = ParseBlock();
        Skip();
        if (!AtEnd()) throw Fail{FLine, QStringLiteral("text after the last 'end'")};
        return root;
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // At the end of the text this gives a null QChar, which is no blank, letter, digit or
    // punctuation mark, so callers can compare the result without testing for the end first.
    QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }

    // Skips blanks, line ends and comments (// to the end of the line).
    void Skip() {
        while (!AtEnd()) {
            const QChar c = Peek();
            if (c == u'\n') {
                ++FLine;
                ++FPos;
            } else if (c.isSpace()) {
                ++FPos;
            } else if (c == u'/' && FPos + 1 < FText.size() && FText[FPos + 1] == u'/') {
                while (!AtEnd() && Peek() != u'\n') ++FPos;
            } else {
                break;
            }
        }
    }

    // Skips blanks on the current line only.
    void SkipBlanks() {
        while (!AtEnd() && Peek() != u'\n' && Peek().isSpace()) ++FPos;
    }

    // Blanks before the name are skipped, but a line end is not, so a name must stand on the same
    // line as whatever introduces it.
    QString Ident() {
        SkipBlanks();
        const int start = FPos;
        while (!AtEnd() && (Peek().isLetterOrNumber() || Peek() == u'_')) ++FPos;
        if (start == FPos) throw Fail{FLine, QStringLiteral("name expected")};
        if (FText[start].isDigit()) throw Fail{FLine, QStringLiteral("a name cannot start with a digit")};
        return FText.mid(start, FPos - start);
    }

    // The dot must follow the name at once, while blanks after it are accepted: "Font. Height"
    // gives "Font.Height", but "Font .Height" stops at "Font" and then fails for want of '='.
    QString DottedIdent() {
        QString name = Ident();
        while (Peek() == u'.') {
            ++FPos;
            name += u'.' + Ident();
        }
        return name;
    }

    void Expect(QChar c) {
        SkipBlanks();
        if (Peek() != c) throw Fail{FLine, QStringLiteral("'%1' expected").arg(c)};
        ++FPos;
    }

    // Checks that nothing but a comment follows, without consuming the comment or the line break:
    // Skip does that and counts the line. The end of the text is accepted too, so the last 'end'
    // needs no line break.
    void EndOfLine() {
        SkipBlanks();
        if (Peek() == u'/' && FPos + 1 < FText.size() && FText[FPos + 1] == u'/') return;
        if (!AtEnd() && Peek() != u'\n') throw Fail{FLine, QStringLiteral("unexpected text at the end of the line")};
    }

    Block ParseBlock(int depth = 1) {
        Block b;
        b.line = FLine;
        // The root has depth 1, so the 17th level is refused before the recursion goes any
        // further.
        if (depth > MaxNesting) throw Fail{FLine, QStringLiteral("components nested more than %1 deep").arg(MaxNesting)};
        if (Ident() != QLatin1String("object")) throw Fail{FLine, QStringLiteral("'object' expected")};
        b.name = Ident();
        Expect(u':');
        b.className = Ident();
        EndOfLine();
        while (true) {
            Skip();
            if (AtEnd()) throw Fail{FLine, QStringLiteral("'end' of '%1' missing").arg(b.name)};
            // The position alone has to be saved for going back: DottedIdent does not cross a line
            // end, so FLine is still right after the rewind.
            const int save = FPos, line = FLine;
            const QString word = DottedIdent();
            if (word == QLatin1String("end")) {
                b.endLine = FLine;
                EndOfLine();
                return b;
            }
            if (word == QLatin1String("object")) {
                // Back to the word 'object', because ParseBlock reads it itself, as it does for
                // the root.
                FPos = save;
                b.children.push_back(ParseBlock(depth + 1));
                continue;
            }
            Property p;
            p.name = word;
            p.line = line;
            Expect(u'=');
            p.value = ParseValue();
            EndOfLine();
            b.properties.push_back(std::move(p));
        }
    }

    // The first character decides the kind. A value has to begin on the line of its '=' and end
    // there, sets included, since no step in here goes past a line break.
    Value ParseValue() {
        SkipBlanks();
        Value v;
        const QChar c = Peek();
        if (c == u'\'') {
            v.kind = Value::String;
            v.text = ParseString();
        } else if (c == u'[') {
            ++FPos;
            v.kind = Value::Set;
            SkipBlanks();
            // The empty set needs its own case, as the loop below demands a name first. For the
            // same reason "[a,]" is refused.
            if (Peek() == u']') {
                ++FPos;
                return v;
            }
            while (true) {
                v.items << Ident();
                SkipBlanks();
                if (Peek() == u']') {
                    ++FPos;
                    break;
                }
                Expect(u',');
            }
        } else if (c == u'-' || c.isDigit()) {
            v.kind = Value::Integer;
            const int start = FPos;
            if (c == u'-') ++FPos;
            while (!AtEnd() && Peek().isDigit()) ++FPos;
            bool ok = false;
            v.integer = FText.mid(start, FPos - start).toLongLong(&ok);
            // 2147483648 converts to a long long but exceeds INT_MAX, so the range test rejects
            // it; a lone '-' or a number too long even for a long long is caught by ok.
            if (!ok || v.integer < INT_MIN || v.integer > INT_MAX)
                throw Fail{FLine, QStringLiteral("bad number '%1'").arg(FText.mid(start, FPos - start))};
        } else if (c.isLetter() || c == u'_') {
            v.kind = Value::Ident;
            v.text = Ident();
        } else {
            throw Fail{FLine, QStringLiteral("value expected")};
        }
        return v;
    }

    QString ParseString() {
        ++FPos;  // opening quote
        QString s;
        while (true) {
            if (AtEnd() || Peek() == u'\n') throw Fail{FLine, QStringLiteral("string not closed")};
            const QChar c = FText[FPos++];
            if (c == u'\'') {
                // Two quotes in a row stand for one quote within the string: 'it''s' yields it's.
                // A single one closes the string, so '' is the empty string.
                if (Peek() == u'\'') {
                    s += u'\'';
                    ++FPos;
                    continue;
                }
                return s;
            }
            s += c;
        }
    }

    QString FText;
    int FPos = 0;
    // Counted from 1 and advanced in Skip alone. Any other method that moved past a '\n' would
    // make all later error lines wrong.
    int FLine = 1;
};

// ---- building ---------------------------------------------------------

QString Describe(const Value& v) {
    switch (v.kind) {
        case Value::Integer: return QStringLiteral("the number %1").arg(v.integer);
        case Value::String: return QStringLiteral("a string");
        case Value::Ident: return QStringLiteral("'%1'").arg(v.text);
        case Value::Set: return QStringLiteral("a set");
    }
    return {};
}

// Carries a parsed block over to the window through the meta-object system. The first failure
// leaves by exception with the work half done, and the caller then has to call Undo. The window
// and the registry are borrowed and must outlive the builder.
class Builder {
public:
    Builder(TForm* form, const TLayoutRegistry& registry) : FForm(form), FRegistry(registry) {}

    void Build(const Block& root) {
        // Compared with the window's actual class, not with TForm, and before anything on the
        // window is changed.
        if (root.className != QLatin1String(FForm->metaObject()->className()))
            throw Fail{root.line, QStringLiteral("the window is of class %1, not %2")
                                      .arg(QLatin1String(FForm->metaObject()->className()), root.className)};
        FForm->setObjectName(root.name);
        for (const Property& p : root.properties) SetProperty(FForm, p);
        for (const Block& child : root.children) Create(child);
        // Has to come last, since the fields are filled one by one as Create binds the components.
        CheckEveryFieldBound(root);
    }

    void Undo() {
        // A QPointer becomes null when its object is destroyed by other means, and deleting null
        // does nothing, so no component is deleted twice.
        for (auto& obj : FCreated) delete obj.data();
        FCreated.clear();
    }

private:
    void Create(const Block& b) {
        const QMetaObject* cls = nullptr;
        for (const QMetaObject* mo : FRegistry)
            if (b.className == QLatin1String(mo->className())) cls = mo;
        if (!cls) throw Fail{b.line, QStringLiteral("unknown class '%1'").arg(b.className)};
        // Must run before the new component receives its name, or the search could find the
        // component itself.
        if (FForm->findChild<QObject*>(b.name, Qt::FindDirectChildrenOnly))
            throw Fail{b.line, QStringLiteral("a component named '%1' exists already").arg(b.name)};
        // newInstance finds only constructors marked Q_INVOKABLE and returns null when none takes
        // the argument. Visual controls are tried with a QWidget parent first, then other
        // components with a QObject parent.
        QObject* obj = cls->newInstance(Q_ARG(QWidget*, FForm));
        if (!obj) obj = cls->newInstance(Q_ARG(QObject*, FForm));
        if (!obj) throw Fail{b.line, QStringLiteral("class '%1' cannot be made by name").arg(b.className)};
        // Recorded before any property is set, so that Undo also removes a component whose own
        // properties fail.
        FCreated.push_back(obj);
        obj->setObjectName(b.name);
        for (const Property& p : b.properties) SetProperty(obj, p);
        if (!b.children.empty())
            throw Fail{b.children.front().line, QStringLiteral("'%1' cannot hold components").arg(b.name)};
        Bind(b, obj);
    }

    // Every component field the window declares must have been bound: the
    // window's handlers use them without a check.
    void CheckEveryFieldBound(const Block& root) {
        const QMetaObject* mo = FForm->metaObject();
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty field = mo->property(i);
            // A component field is recognised by being a writable property that points to a
            // QObject. The window's Font is such a pointer too but has no setter, so it is not
            // taken for one.
            if (!field.isWritable() || !(field.metaType().flags() & QMetaType::PointerToQObject)) continue;
            if (!field.read(FForm).value<QObject*>())
                throw Fail{root.endLine, QStringLiteral("the window has no component '%1'").arg(QLatin1String(field.name()))};
        }
    }

    // The window's field of the same name, when it has one, refers to the component.
    void Bind(const Block& b, QObject* obj) {
        const QMetaObject* mo = FForm->metaObject();
        const int index = mo->indexOfProperty(b.name.toLatin1().constData());
        // A component without a field is fine: it exists under its object name, and events can
        // still be connected to it.
        if (index < 0) return;
        const QMetaProperty field = mo->property(index);
        const QMetaObject* fieldClass = field.metaType().metaObject();
        // The name may also hit an ordinary property: a component called Caption would meet a
        // string, which has no meta-object, and is refused here.
        if (!fieldClass || !obj->metaObject()->inherits(fieldClass) || !field.write(FForm, QVariant::fromValue(obj)))
            throw Fail{b.line, QStringLiteral("field '%1' of the window is not a %2").arg(b.name, b.className)};
    }

    void SetProperty(QObject* target, const Property& p) {
        const QStringList path = p.name.contains(u'.') ? p.name.split(u'.') : QStringList{p.name};
        // Follows all parts but the last: for "Font.Height" the Font object is read from the
        // target and becomes the new target, and Height is then set on it. The intermediate
        // property needs no setter, as it is only read.
        for (int i = 0; i + 1 < path.size(); ++i) {
            const QMetaProperty mp = Find(target, path[i], p);
            QObject* sub = mp.read(target).value<QObject*>();
            if (!sub) throw Fail{p.line, QStringLiteral("'%1' has no sub-properties").arg(path[i])};
            target = sub;
        }
        const QString& name = path.last();
        if (name.startsWith(QLatin1String("On"))) {
            // A name with "On" that matches no signal falls through and is treated as a property,
            // so a misspelt event is reported as an unknown property.
            if (const int signal = SignalIndex(target, name); signal >= 0) {
                Connect(target, target->metaObject()->method(signal), p);
                return;
            }
        }
        const QMetaProperty mp = Find(target, name, p);
        if (!mp.isWritable()) throw Fail{p.line, QStringLiteral("property '%1' cannot be set").arg(p.name)};
        const QVariant value = Convert(target, mp, p);
        // Enumerations and sets arrive here with their own type, not Int, and so skip the bounds.
        // The check precedes the write, so the setter does not see a number out of bounds.
        if (value.typeId() == QMetaType::Int) CheckBounds(target, mp, value.toInt(), p);
        if (!mp.write(target, value)) throw Fail{p.line, QStringLiteral("cannot set '%1'").arg(p.name)};
    }

    // Declared properties only: setting any other name would quietly make a
    // new dynamic property.
    QMetaProperty Find(QObject* target, const QString& name, const Property& p) {
        const QMetaObject* mo = target->metaObject();
        const int index = mo->indexOfProperty(name.toLatin1().constData());
        // The upper-case initial keeps the toolkit's own properties, such as windowTitle, out of a
        // layout's reach; the window offers Caption instead.
        if (index < 0 || name.isEmpty() || !name[0].isUpper())
            throw Fail{p.line, QStringLiteral("%1 has no property '%2'").arg(QLatin1String(mo->className()), name)};
        return mo->property(index);
    }

    // Whether a class lists the property in one of its Q_CLASSINFO(info,
    // "<name> <name> ...") entries, its base classes' included.
    static bool Lists(const QObject* target, const char* info, const QMetaProperty& mp) {
        const QMetaObject* mo = target->metaObject();
        for (int i = 0; i < mo->classInfoCount(); ++i) {
            const QMetaClassInfo entry = mo->classInfo(i);
            if (qstrcmp(entry.name(), info) != 0) continue;
            for (const auto word : QLatin1StringView(entry.value()).tokenize(u' '))
                if (word == QLatin1StringView(mp.name())) return true;
        }
        return false;
    }

    // A class names its geometry in Q_CLASSINFO("LayoutCoordinates", ...),
    // ("LayoutSizes", ...) and ("LayoutFontHeights", ...); each kind has its
    // bounds (platform/widgets/Bounds.h).
    void CheckBounds(const QObject* target, const QMetaProperty& mp, int value, const Property& p) {
        static constexpr struct {
            const char* info;
            TBounds bounds;
        } kinds[] = {{"LayoutCoordinates", CoordinateBounds},
                     {"LayoutSizes", SizeBounds},
                     {"LayoutFontHeights", FontHeightBounds}};
        for (const auto& kind : kinds)
            if (Lists(target, kind.info, mp) && !kind.bounds.Holds(value))
                throw Fail{p.line, QStringLiteral("'%1' must lie between %2 and %3")
                                       .arg(p.name)
                                       .arg(kind.bounds.Low)
                                       .arg(kind.bounds.High)};
    }

    // A class names its colour properties, which alone take colour names, in
    // Q_CLASSINFO("LayoutColors", "<name> <name> ...").
    static bool IsColour(const QObject* target, const QMetaProperty& mp) { return Lists(target, "LayoutColors", mp); }

    QVariant Convert(const QObject* target, const QMetaProperty& mp, const Property& p) {
        const Value& v = p.value;
        auto wrong = [&](const QString& expected) {
            return Fail{p.line, QStringLiteral("'%1' takes %2, not %3").arg(p.name, expected, Describe(v))};
        };
        // Flags must be tested before enumerations, because isEnumType is true for them as well.
        if (mp.isFlagType()) {
            if (v.kind != Value::Set) throw wrong(QStringLiteral("a set such as [a, b]"));
            const QMetaEnum e = mp.enumerator();
            int bits = 0;
            for (const QString& item : v.items) {
                bool ok = false;
                const int bit = e.keyToValue(item.toLatin1().constData(), &ok);
                if (!ok) throw Fail{p.line, QStringLiteral("'%1' is not one of %2").arg(item, QLatin1String(e.name()))};
                // [biSystemMenu, biMinimize] gives 1 | 2 = 3. A repeated name changes nothing, and
                // an empty set gives 0.
                bits |= bit;
            }
            return QVariant(mp.metaType(), &bits);
        }
        if (mp.isEnumType()) {
            if (v.kind != Value::Ident) throw wrong(QStringLiteral("a name of %1").arg(QLatin1String(mp.enumerator().name())));
            bool ok = false;
            const int value = mp.enumerator().keyToValue(v.text.toLatin1().constData(), &ok);
            if (!ok)
                throw Fail{p.line, QStringLiteral("'%1' is not one of %2").arg(v.text, QLatin1String(mp.enumerator().name()))};
            QVariant variant(value);
            variant.convert(mp.metaType());
            return variant;
        }
        switch (mp.metaType().id()) {
            case QMetaType::Bool:
                // Case is ignored for True and False alone; enumerators, colour names and handlers
                // must match exactly.
                if (v.kind == Value::Ident && v.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
                if (v.kind == Value::Ident && v.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
                throw wrong(QStringLiteral("True or False"));
            case QMetaType::Int: {
                // Colour properties take plain numbers as well: 255 is red, which sits in the
                // lowest byte. A system colour's name yields its index value, not the current RGB,
                // so it can still follow the palette.
                if (v.kind == Value::Integer) return int(v.integer);
                if (!IsColour(target, mp)) throw wrong(QStringLiteral("a number"));
                TColor color = 0;
                if (v.kind == Value::Ident && IdentToColor(v.text, &color)) return color;
                throw wrong(QStringLiteral("a number or a colour name"));
            }
            case QMetaType::QString:
                if (v.kind == Value::String) return v.text;
                throw wrong(QStringLiteral("a string"));
            default:
                throw Fail{p.line, QStringLiteral("'%1' cannot be set from a layout").arg(p.name)};
        }
    }

    // The events are the controls' own signals, declared after the toolkit's.
    static int SignalIndex(QObject* target, const QString& name) {
        const QMetaObject* mo = target->metaObject();
        const QByteArray latin1 = name.toLatin1();
        // Searched backwards, so a signal of the most derived class is found before one of the
        // same name in a base class.
        for (int i = mo->methodCount() - 1; i >= 0; --i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name() == latin1) return i;
        }
        return -1;
    }

    void Connect(QObject* sender, const QMetaMethod& signal, const Property& p) {
        const QString event = QString::fromLatin1(signal.name());
        if (p.value.kind != Value::Ident) throw Fail{p.line, QStringLiteral("'%1' takes the name of a handler").arg(p.name)};
        // Only the handlers the window's own class declares: inherited slots
        // such as close or deleteLater are no handlers.
        const QMetaObject* mo = FForm->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Slot || QLatin1StringView(m.name()) != p.value.text) continue;
            // A handler may take fewer arguments than the signal sends, but those it takes must
            // match in type and order.
            if (!QMetaObject::checkConnectArgs(signal, m))
                throw Fail{p.line, QStringLiteral("handler '%1' does not fit %2").arg(p.value.text, event)};
            // Direct, so that the handler has finished when the emit returns: OnClose passes its
            // Action by reference, and the sender can read what the handler put there.
            QMetaObject::connect(sender, signal.methodIndex(), FForm, i, Qt::DirectConnection);
            return;
        }
        throw Fail{p.line, QStringLiteral("the window has no handler '%1'").arg(p.value.text)};
    }

    TForm* FForm;
    const TLayoutRegistry& FRegistry;
    std::vector<QPointer<QObject>> FCreated;
};

}  // namespace

// The message goes in last: it may quote text from the layout, and a "%1" in it would be replaced
// by a later arg.
QString TLayoutError::ToString() const { return QStringLiteral("layout line %1: %2").arg(Line).arg(Message); }

// The whole text is parsed before the window is touched, so a syntax error changes nothing on it.
// Loaded runs once all components exist and are bound; the creation event is left to the caller.
// The error is written on failure only and may be null.
bool ReadLayout(TForm* form, const QString& text, const TLayoutRegistry& registry, TLayoutError* error) {
    // Declared outside the try block so that the handler below can still reach the list of created
    // components.
    Builder builder(form, registry);
    try {
        const Block root = Parser(text).ParseRoot();
        builder.Build(root);
        form->Loaded();
        return true;
    } catch (const Fail& f) {
        builder.Undo();
        if (error) *error = TLayoutError{f.line, f.message};
        return false;
    }
}
