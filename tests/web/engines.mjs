// engines.mjs: the browser engines the page is tested in, each from Debian's packages, behind
// the part of Playwright's API the test uses: Chromium over the DevTools protocol and Firefox ESR
// over WebDriver BiDi, both through puppeteer-core; WebKitGTK through WebKitWebDriver (webkit.mjs).
import puppeteer from 'puppeteer-core';
import { selectorParts } from './selector.mjs';
import { polled, webkit } from './webkit.mjs';

// A Playwright selector the test writes, found in a page that knows only CSS.
async function find(page, selector) {
    const [css, nth, text] = selectorParts(selector);
    const found = [];
    for (const handle of await page.$$(css))
        if (text === null || await handle.evaluate((e) => e.textContent) === text)
            found.push(handle);
    return found[nth];
}

function asPlaywright(page, context) {
    let devTools;
    const own = {
        locator: (selector) => ({ boundingBox: async () => (await find(page, selector)).boundingBox() }),
        textContent: (selector) => page.$eval(selector, (e) => e.textContent),
        screenshot: async (options) => Buffer.from(await page.screenshot(options)),
        context: () => context,
        addInitScript: (script) => page.evaluateOnNewDocument(script),
        // Playwright's order is the function, its argument, then the options.
        // Puppeteer's own waiting task at times loses its handle in Firefox ("no such handle").
        waitForFunction: (wanted, arg, options) => polled((fn, a) => page.evaluate(fn, a), wanted, arg, options),
        waitForLoadState: () => page.waitForNetworkIdle(),
        setViewportSize: (size) => page.setViewport({ ...page.viewport(), ...size }),
        // Forced colours are beyond puppeteer's own list of features: asked of Chromium directly,
        // through a session kept with the page, whose emulation ends with it.
        async emulateMedia({ colorScheme, forcedColors }) {
            devTools ??= await page.createCDPSession();
            await devTools.send('Emulation.setEmulatedMedia', { features: [
                ...(colorScheme ? [{ name: 'prefers-color-scheme', value: colorScheme }] : []),
                ...(forcedColors ? [{ name: 'forced-colors', value: forcedColors }] : [])] });
        },
    };
    return new Proxy(page, {
        get: (target, name) => own[name] ??
            (typeof target[name] === 'function' ? target[name].bind(target) : target[name]),
    });
}

async function throughPuppeteer(options) {
    const browser = await puppeteer.launch({ headless: true, protocolTimeout: 60000, ...options });
    return {
        async newContext({ viewport = { width: 1280, height: 800 }, deviceScaleFactor = 1, hasTouch = false,
            isMobile = false, colorScheme } = {}) {
            const inner = await browser.createBrowserContext();
            const scripts = [];
            const context = {
                close: () => inner.close(),
                addInitScript: async (script) => { scripts.push(script); },
                async newPage() {
                    const page = await inner.newPage();
                    await page.setViewport({ ...viewport, deviceScaleFactor, hasTouch, isMobile });
                    for (const script of scripts)
                        await page.evaluateOnNewDocument(script);
                    const shown = asPlaywright(page, context);
                    if (colorScheme)
                        await shown.emulateMedia({ colorScheme });
                    return shown;
                },
                newCDPSession: (page) => page.createCDPSession(),
            };
            return context;
        },
        close: () => browser.close(),
    };
}

// `chromium`, `firefox` or `webkit`: what each can be asked beyond the common part.
export async function launch(engine) {
    if (engine === 'firefox') {
        const browser = await throughPuppeteer({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr' });
        return { browser, devTools: false, console: true, initScripts: true, ratios: [1, 1.25, 3] };
    }
    if (engine === 'webkit') // whole screen ratios only, as GTK on X11 has them
        return { browser: await webkit(), devTools: false, console: false, initScripts: false, ratios: [1, 2, 3] };
    const browser = await throughPuppeteer({
        browser: 'chrome',
        executablePath: '/usr/bin/chromium',
        args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
    return { browser, devTools: true, console: true, initScripts: true, ratios: [1, 1.25, 3] };
}
