// judges.mjs: three accessibility engines run in the page as it stands: IBM's Equal Access,
// axe-core and HTML_CodeSniffer (WCAG 2 AA, errors only, as pa11y runs it). Each finding is a
// line "judge rule: where".
import { readFile } from 'node:fs/promises';

const engines = await Promise.all(['accessibility-checker-engine/ace.js', 'axe-core/axe.min.js',
    'html_codesniffer/build/HTMLCS.js'].map((path) =>
    readFile(new URL(`node_modules/${path}`, import.meta.url), 'utf8')));

export async function accessibilityFindings(page) {
    if (!await page.evaluate(() => Boolean(window.ace && window.axe && window.HTMLCS)))
        for (const source of engines)
            await page.evaluate(source);
    return page.evaluate(async () => {
        const at = (xpath) => document.evaluate(xpath, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE).singleNodeValue;
        const found = [
            ...(await new ace.Checker().check(document, ['IBM_Accessibility'])).results
                .filter((r) => r.value[0] === 'VIOLATION' && r.value[1] === 'FAIL')
                .map((r) => ['IBM', r.ruleId, at(r.path.dom)]),
            ...(await axe.run(document)).violations
                .flatMap((v) => v.nodes.map((n) => ['axe', v.id, document.querySelector(n.target[0])])),
            ...await new Promise((done) => HTMLCS.process('WCAG2AA', document, done))
                .then(() => HTMLCS.getMessages().filter((m) => m.type === HTMLCS.ERROR)
                    .map((m) => ['HTML_CodeSniffer', m.code, m.element])),
        ];
        // WCAG exempts a logotype from contrast: the game's name in About, green as designed.
        const logotype = (rule, element) => element?.id === 'Dialog-Label1' && /contrast|G18|G145/i.test(rule);
        const where = (e) => (e?.nodeType === 1 ? e.id || `${e.localName}${e.className ? `.${e.className}` : ''}` : 'the page');
        return found.filter(([, rule, element]) => !logotype(rule, element))
            .map(([judge, rule, element]) => `${judge} ${rule}: ${where(element)}`);
    });
}
