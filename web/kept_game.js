// kept_game.js: the game in progress kept in the tab's session storage, so that a reload, or a
// tab the browser discarded and brought back, plays on where it was. The rules start from the
// same state at every load, so the player's inputs since then are the game: each is kept as it
// comes, and played again, unseen, at the next load. At each new game the record starts anew
// from what the last game carried over, so that however long the tab has played, only the
// game in play is played again.
const KEY = 'torvelle.game';

// An input: ['c', cell] a click on a cell, ['s', value] the slider released at a value,
// ['a', button] a box answered, ['q'] "&Quitter", ['h'] "aide", ['p'] About's "Payement".
function isInput(input, sliderRange) {
    if (!Array.isArray(input))
        return false;
    const [kind, value] = input;
    const whole = (low, high) => input.length === 2 && Number.isInteger(value) && value >= low && value <= high;
    switch (kind) {
    case 'c': return whole(0, 99);
    case 's': return whole(sliderRange.min, sliderRange.max);
    case 'a': return whole(0, 1);
    case 'q': case 'h': case 'p': return input.length === 1;
    default: return false;
    }
}

// What a new game starts from: the draws made, the breath, the bar's maximum and value, whether
// the banner shows (0 or 1), and the slider.
function isStart(start, sliderRange) {
    if (start === undefined)
        return true;
    const [draws, souffle, maximum, value, banner, slider] = Array.isArray(start) ? start : [];
    const whole = (n, low, high) => Number.isInteger(n) && n >= low && n <= high;
    return start.length === 6 && whole(draws, 0, Number.MAX_SAFE_INTEGER) &&
        whole(souffle, 0, sliderRange.max) && Number.isFinite(maximum) && maximum >= 0 &&
        Number.isFinite(value) && value >= 0 && whole(banner, 0, 1) &&
        whole(slider, sliderRange.min, sliderRange.max);
}

// `version` names the rules that made the inputs: another build's inputs may make another game.
// Where storage is refused, full or unreadable, the game plays on unkept; a record that cannot
// be read is dropped and a new game starts.
export function keptGame(version, sliderRange) {
    let storage = null;
    try {
        storage = window.sessionStorage;
        storage.getItem(KEY);
    } catch {
        storage = null;
    }
    const forget = () => {
        try {
            storage?.removeItem(KEY);
        } catch { /* nothing kept, nothing to forget */ }
    };
    let inputs = [];
    let start;
    try {
        const record = JSON.parse(storage?.getItem(KEY) ?? 'null');
        if (record?.version === version && Array.isArray(record.inputs) &&
            record.inputs.every((input) => isInput(input, sliderRange)) &&
            isStart(record.start, sliderRange))
            ({ inputs, start } = record);
        else if (record !== null)
            forget();
    } catch {
        forget();
    }
    const save = () => {
        try {
            storage?.setItem(KEY, JSON.stringify({ version, start, inputs }));
        } catch {
            forget(); // a record without its last inputs would bring back another game
            storage = null;
        }
    };
    const kept = inputs.slice();
    return {
        // What the kept game starts from (none: a fresh page), and what to play again at load,
        // oldest first.
        start,
        inputs: kept,
        add(input) {
            inputs.push(input);
            save();
        },
        // A new game, from what the last one carried over.
        startAnew(from) {
            start = from;
            inputs = [];
            save();
        },
        clear() {
            inputs = [];
            start = undefined;
            forget();
        },
    };
}
