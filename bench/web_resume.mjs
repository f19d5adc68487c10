// web_resume.mjs SITE [ROUNDS]: a reload of a kept game in Debian's Chromium, headless, against
// a reload of a fresh page: the time from navigation to the page live (its 'torvelle-live'
// mark), after 300, 2 000 and 10 000 kept inputs. The inputs are a long evening's play,
// made in the page itself: clicks on the cells in turn, every box answered by its first button,
// the slider released now and then.
import { launch } from '../tests/web/engines.mjs';
import { serveSite } from '../tests/web/site_server.mjs';

const [siteRoot, rounds = '15'] = process.argv.slice(2);
const counts = [300, 2000, 10000];
const site = await serveSite(siteRoot);
const { browser } = await launch('chromium');
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
const tab = await context.newPage();
const live = () => tab.waitForFunction(() => performance.getEntriesByName('torvelle-live').length, null, { timeout: 60000 });
await tab.goto(site.url);
await live();

// The record as it stood after each count of inputs.
const records = await tab.evaluate(async (counts) => {
    const next = () => new Promise((done) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = done;
        channel.port2.postMessage(0);
    });
    const cells = document.querySelectorAll('.cell');
    const kept = [];
    for (let input = 0, cell = 0; input < counts.at(-1);) {
        if (document.getElementById('box').open) {
            document.querySelector('#box-buttons button').click();
        } else if (input % 500 === 0) {
            Slider1.value = 20 + (input / 500) % 60;
            Slider1.dispatchEvent(new PointerEvent('pointerup', { pointerType: 'pen' }));
        } else {
            cells[cell++ % 100].click();
        }
        await next();
        if (counts.includes(++input))
            kept.push(sessionStorage.getItem('torvelle.game'));
    }
    return kept;
}, counts);

// A reload with a record kept (none: a fresh page).
async function reload(record) {
    await tab.evaluate((kept) => {
        if (kept)
            sessionStorage.setItem('torvelle.game', kept);
        else
            sessionStorage.clear();
    }, record);
    await tab.reload();
    await live();
    return tab.evaluate(() => performance.getEntriesByName('torvelle-live')[0].startTime);
}

const times = new Map([0, ...counts].map((count) => [count, []]));
for (let round = 0; round < Number(rounds); ++round) {
    for (const [at, count] of [0, ...counts].entries())
        times.get(count).push(await reload(records[at - 1]));
}
await browser.close();
await site.close();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fresh = median(times.get(0));
console.log(`A reload of a fresh page, to the page live: ${fresh.toFixed(1)} ms (median of ${rounds})`);
for (const count of counts) {
    const kept = median(times.get(count));
    console.log(`A reload after ${count} kept inputs: ${kept.toFixed(1)} ms: ${(kept / fresh).toFixed(2)}×`);
}
