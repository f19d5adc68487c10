// waiting.mjs: Playwright's waitForFunction, polled from here through the engine's evaluate. Its
// answer is the function's first true value; an evaluation that fails (the page reloading, say)
// is tried again until the time is up.
import { setTimeout as sleep } from 'node:timers/promises';

export async function waitForFunction(evaluate, fn, arg, { timeout = 30000 } = {}) {
    for (const end = Date.now() + timeout; ; await sleep(50)) {
        const value = await evaluate(fn, arg).catch((error) => (Date.now() < end ? undefined : Promise.reject(error)));
        if (value)
            return { jsonValue: async () => value };
        if (Date.now() > end)
            throw new Error(`waiting for ${fn} timed out`);
    }
}
